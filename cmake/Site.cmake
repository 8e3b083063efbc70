# Compiles site/ into the server, with the game's drawings that its pages show under /art/.
# The build runs this same file as a script to write the source.

if(CMAKE_SCRIPT_MODE_FILE)
    set(source "#include \"server/Site.h\"\nusing namespace std::string_view_literals;\n")
    string(APPEND source "const decltype(morqi::server::kBuiltInSite) morqi::server::kBuiltInSite{\n")
    foreach(file ${FILES})
        string(REGEX REPLACE "^(site|assets)" "" address ${file})
        file(READ ${file} bytes HEX)
        string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
        string(APPEND source "{\"${address}\", \"${bytes}\"sv},\n")
    endforeach()
    file(WRITE ${OUTPUT} "${source}};\n")
    return()
endif()

function(morqi_embed_site target)
    file(GLOB_RECURSE files RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS site/*)
    foreach(drawing icons/costume icons/lock icons/news icons/pencil icons/records icons/shrimp icons/sparkle
                    ui/rule ui/stamp ui/tape)
        list(APPEND files assets/art/${drawing}.svg)
    endforeach()
    set(output ${PROJECT_BINARY_DIR}/site.cpp)
    add_custom_command(OUTPUT ${output} DEPENDS ${files} ${CMAKE_CURRENT_FUNCTION_LIST_FILE} VERBATIM
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Embedding the site"
        COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" -DOUTPUT=${output} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    target_sources(${target} PRIVATE ${output})
endfunction()
