# Compiler settings that every target shares.
option(FURROW_WERROR "Treat warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers leave fields to their defaults on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${FURROW_WERROR}>:-Werror>)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts share the cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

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

# furrow_library(NAME FOLDERS folder... [USES library...])
function(furrow_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  furrow_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/Precompiled.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM FurrowPrecompiled)
endfunction()
