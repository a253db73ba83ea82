# The page for phones: static files in build/web/ that any web server can host.
set(site ${PROJECT_SOURCE_DIR}/build/web)

furrow_library(FurrowHost FOLDERS src/Host EXCEPT "/src/Host/(Sdl|Sqlite)/" USES FurrowEngine)

add_executable(furrow src/App/PageMain.cpp)
target_link_libraries(furrow PRIVATE FurrowGame FurrowHost openal)
target_link_options(furrow PRIVATE -sMODULARIZE -sEXPORT_NAME=startFurrow -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH
  -sINITIAL_MEMORY=64MB -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sEXPORTED_RUNTIME_METHODS=ccall)
# Emscripten's optimiser is a Node script that needs Debian's acorn.
set_target_properties(furrow PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site}
  RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

file(GLOB_RECURSE content CONFIGURE_DEPENDS content/*.json)
set(pack ${PROJECT_SOURCE_DIR}/tools/scripts/pack-content.py)
# The list changes when a file goes, which no remaining file's time would show.
file(CONFIGURE OUTPUT content-files.txt CONTENT "${content}")
add_custom_command(OUTPUT ${site}/content.json DEPENDS ${content} ${pack} ${CMAKE_BINARY_DIR}/content-files.txt
  COMMAND python3 ${pack} ${PROJECT_SOURCE_DIR}/content ${site}/content.json)

list(APPEND licences ${FURROW_FONT_LICENCE} ${BULLET_FOLDER}/LICENSE.txt)
foreach(package emscripten libfmt-dev libglm-dev libstb-dev libtsl-ordered-map-dev nlohmann-json3-dev)
  list(APPEND licences /usr/share/doc/${package}/copyright)
endforeach()
add_custom_command(OUTPUT ${site}/licences.txt COMMAND ${CMAKE_COMMAND} -E cat ${licences} > ${site}/licences.txt)

# The page's own lines of text are set in the game's typeface, so that they measure alike on every phone.
add_custom_command(OUTPUT ${site}/font.ttf DEPENDS ${FURROW_FONT} COMMAND ${CMAKE_COMMAND} -E copy ${FURROW_FONT} ${site}/font.ttf)

set(files ${site}/content.json ${site}/licences.txt ${site}/font.ttf)
foreach(name index.html page.js)
  set(source ${PROJECT_SOURCE_DIR}/src/Host/Web/${name})
  add_custom_command(OUTPUT ${site}/${name} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${site})
  list(APPEND files ${site}/${name})
endforeach()
add_custom_target(page ALL DEPENDS ${files})
