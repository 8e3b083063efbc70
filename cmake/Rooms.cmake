# Each folder of the source tree is one target, made of all the files in it.

# Sets `result` to the sources and headers under `folder`, less those that match an optional pattern.
function(morqi_sources result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    if(ARGN)
        list(FILTER files EXCLUDE REGEX ${ARGN})
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(morqi_library name folder)
    morqi_sources(files ${folder} "/main\\.cpp$")
    add_library(${name} STATIC ${files})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
