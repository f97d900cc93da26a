include_directories(src tools)

# A precompiled header is only valid under the macros it was made with, so those that the libraries ask for
# are set everywhere.
add_compile_options(-pthread ${platform_CFLAGS_OTHER})
link_libraries(fmt::fmt)

set(library_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec4.hpp>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")

# tendra_precompile(NAME [HEADER ...]): the targets made from here on start from these headers, compiled once.
# That halves the build. The linter reads the sources without them, so a missing include is still found.
macro(tendra_precompile name)
    set(precompiled precompiled_${name})
    add_library(${precompiled} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${precompiled} PRIVATE ${library_headers} ${ARGN})
endmacro()

# tendra_library(NAME FOLDER [EXCEPT SUBFOLDER] [LINKS ...]): every source below FOLDER but its main.cpp.
function(tendra_library name folder)
    cmake_parse_arguments(arg "" "EXCEPT" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${folder}/main.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${arg_EXCEPT}/")
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM ${precompiled})
endfunction()

# tendra_program(NAME FOLDER LINKS ...): the program that FOLDER's main.cpp starts.
function(tendra_program name folder)
    cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM ${precompiled})
endfunction()
