# Defines a target that holds nothing but the precompiled standard headers (and any further ones given).
function(add_precompiled_headers name)
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <ranges> <span>
        <string> <string_view> <unordered_map> <utility> <variant> <vector> ${ARGN})
endfunction()

# Compiles <folder>/src into the shared library `library`. The folder sees its own headers and the include/ folders
# of the targets it USES, so a dependency that is not listed, and with it any cycle, does not compile.
function(add_folder library folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/src/*.cpp)

    add_library(${folder} INTERFACE)
    target_include_directories(${folder} INTERFACE ${folder}/include)
    target_link_libraries(${folder} INTERFACE ${arg_USES})
    target_include_directories(${library} INTERFACE ${folder}/include)
    if(NOT sources)
        return()
    endif()

    add_library(${folder}-objects OBJECT ${sources})
    target_include_directories(${folder}-objects PRIVATE ${folder}/src)
    target_link_libraries(${folder}-objects PRIVATE ${folder} ${arg_LIBRARIES})
    target_precompile_headers(${folder}-objects REUSE_FROM ${library}-headers)
    target_link_libraries(${library} PRIVATE ${folder}-objects)
endfunction()

add_library(leak-suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp)
