# Compiles the assets and the scene into the binaries, so that they run from any folder.

# Embeds the files under `base` that match the patterns, at `prefix`.
function(morqi_embed target name prefix base)
    list(TRANSFORM ARGN PREPEND ${base}/)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    if(files)
        qt_add_resources(${target} ${name} PREFIX ${prefix} BASE ${base} FILES ${files} OPTIONS --no-compress)
    endif()
endfunction()

# One resource for each kind, so that a changed drawing does not recompile the music.
function(morqi_embed_assets target)
    set(assets ${PROJECT_SOURCE_DIR}/assets)
    morqi_embed(${target} art /assets ${assets} art/*.svg)
    morqi_embed(${target} data /assets ${assets} data/*.json)
    morqi_embed(${target} sound /assets ${assets} sound/*.ogg)
endfunction()

# Makes every QML file under scene/ a type of the module MorQi, compiled to byte code so that the game
# parses no QML when it starts. qt_add_qml_module would compile them all again whenever one is added.
function(morqi_embed_scene target)
    set(scene ${PROJECT_SOURCE_DIR}/scene)
    set(out ${PROJECT_BINARY_DIR}/scene)
    file(GLOB_RECURSE files RELATIVE ${scene} CONFIGURE_DEPENDS ${scene}/*.qml)

    set(qmldir "module MorQi\n")
    set(units "")
    foreach(file ${files})
        cmake_path(GET file STEM type)
        file(STRINGS ${scene}/${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            string(APPEND qmldir "singleton ")
        endif()
        string(APPEND qmldir "${type} 1.0 ${file}\n")
        string(APPEND units "#include \"${type}.qml.cpp\"\n")
        add_custom_command(OUTPUT ${out}/${type}.qml.cpp DEPENDS ${scene}/${file} VERBATIM
            COMMAND Qt6::qmlcachegen --only-bytecode --resource-path /MorQi/${file}
                    -o ${out}/${type}.qml.cpp ${scene}/${file})
        list(APPEND byte_code ${out}/${type}.qml.cpp)
    endforeach()
    file(CONFIGURE OUTPUT ${out}/qmldir CONTENT "${qmldir}")
    file(CONFIGURE OUTPUT ${out}/units.cpp CONTENT "${units}")
    set_source_files_properties(${out}/units.cpp PROPERTIES OBJECT_DEPENDS "${byte_code}")

    list(TRANSFORM files PREPEND /MorQi/ OUTPUT_VARIABLE paths)
    add_custom_command(OUTPUT ${out}/qmlcache_loader.cpp DEPENDS ${out}/qmldir VERBATIM
        COMMAND Qt6::qmlcachegen --resource-name qmlcache_scene -o ${out}/qmlcache_loader.cpp ${paths})

    target_sources(${target} PRIVATE ${out}/units.cpp ${out}/qmlcache_loader.cpp)
    morqi_embed(${target} scene /MorQi ${scene} *.qml)
    qt_add_resources(${target} scene_module PREFIX /MorQi BASE ${out} FILES ${out}/qmldir)
endfunction()
