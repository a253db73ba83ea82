# The page compiles its libraries itself, from Debian's headers and Bullet's source package.
string(APPEND CMAKE_CXX_FLAGS " -fwasm-exceptions -fcoroutines-ts -Wno-deprecated-experimental-coroutine")

# Emscripten must not see the machine's C library, so it gets links to just these.
set(headers ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${headers})
foreach(library fmt glm nlohmann stb tsl)
  file(CREATE_LINK /usr/include/${library} ${headers}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${headers})

add_library(fmt::fmt INTERFACE IMPORTED)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/scripts/fetch-bullet.sh
  OUTPUT_VARIABLE BULLET_FOLDER OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
add_library(Bullet STATIC ${BULLET_FOLDER}/src/btLinearMathAll.cpp ${BULLET_FOLDER}/src/btBulletCollisionAll.cpp
  ${BULLET_FOLDER}/src/btBulletDynamicsAll.cpp)
target_include_directories(Bullet SYSTEM PUBLIC ${BULLET_FOLDER}/src)
target_compile_options(Bullet PRIVATE -w)
