# How the project's libraries are put together.

# What nearly every file includes from outside the project, compiled once.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(FurrowPrecompiled OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(FurrowPrecompiled PRIVATE
  <algorithm> <array> <cmath> <deque> <functional> <map> <memory> <optional> <span> <string> <unordered_map> <variant>
  <vector> <fmt/core.h> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp> <tsl/ordered_map.h>)
target_link_libraries(FurrowPrecompiled PRIVATE fmt::fmt)

# The source files at and under some folders.
function(furrow_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Gathers the target's sources by feature (Common/Save, Core/Harvests), so that a new file regroups no others.
function(furrow_unite target)
  if(NOT FURROW_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes a source file that is included for a header, where a file-local type would be a mistake.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    string(REGEX MATCH "^[^/]+/([^/]+/)?([^/]+/)?" feature ${path})
    string(REPLACE / "" feature ${feature})
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${feature})
  endforeach()
endfunction()

# furrow_library(NAME FOLDERS folder... [EXCEPT regex] [USES library...])
function(furrow_library name)
  cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;USES" ${ARGN})
  furrow_sources(sources ${ARG_FOLDERS})
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/Precompiled.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM FurrowPrecompiled)
  furrow_unite(${name} ${sources})
endfunction()

# Adds `std::span<const unsigned char> FUNCTION()` to the target, giving the bytes of a file.
function(furrow_embed target function file)
  string(REGEX MATCH "^(.*)::(.*)$" matched ${function})
  set(namespace ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2})
  file(READ ${file} bytes HEX)
  string(REGEX REPLACE "(..)" "0x\\1," bytes ${bytes})
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "#include <span>
namespace ${namespace} {
std::span<const unsigned char> ${name}() {
    static const unsigned char bytes[] = {${bytes}};
    return bytes;
}
}
")
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/${name}.cpp)
endfunction()
