# The desktop links Debian's libraries.
find_package(fmt REQUIRED)
find_package(Bullet REQUIRED)
find_package(OpenAL REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(X11 REQUIRED)
find_library(GLES_LIBRARY GLESv2 REQUIRED)

add_library(Bullet INTERFACE)
target_include_directories(Bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(Bullet INTERFACE ${BULLET_LIBRARIES})
