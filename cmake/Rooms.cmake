# Each folder of the source tree is one target, made of all the files in it.

# Sets `result` to the sources and headers under `folder`, less those that match an optional pattern.
function(morqi_sources result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    if(ARGN)
        list(FILTER files EXCLUDE REGEX ${ARGN})
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Leaves out main.cpp, and the sources named after EXCEPT.
function(morqi_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 library "" "" EXCEPT)
    string(JOIN "|" left_out main ${library_EXCEPT})
    morqi_sources(files ${folder} "/(${left_out})\\.cpp$")
    add_library(${name} STATIC ${files})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
