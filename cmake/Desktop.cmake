# The desktop program, the tools and the tests.
furrow_library(FurrowHost FOLDERS src/Host EXCEPT /src/Host/Web/ USES FurrowEngine)
target_link_libraries(FurrowHost PRIVATE SDL2::SDL2 SQLite::SQLite3 OpenAL::OpenAL X11::X11 ${GLES_LIBRARY})
# Its macros take common words, so it is compiled on its own.
set_source_files_properties(src/Host/Sdl/DisplayLoss.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

add_library(FurrowCommandLine STATIC src/App/CommandLine.cpp)
target_link_libraries(FurrowCommandLine PUBLIC FurrowEngine)

add_executable(furrow src/App/DesktopMain.cpp)
target_compile_definitions(furrow PRIVATE FURROW_VERSION="${PROJECT_VERSION}")
target_link_libraries(furrow PRIVATE FurrowCommandLine FurrowGame FurrowHost)

furrow_library(FurrowPlaytest FOLDERS tools/playtest EXCEPT "/Main.cpp$" USES FurrowGame FurrowHost)
target_include_directories(FurrowPlaytest PUBLIC tools)
add_executable(furrow-playtest tools/playtest/Main.cpp)
target_link_libraries(furrow-playtest PRIVATE FurrowCommandLine FurrowPlaytest)
# An error's call stack names the game's functions.
set_target_properties(furrow furrow-playtest PROPERTIES ENABLE_EXPORTS ON)

furrow_sources(sources tools/models)
add_executable(furrow-models ${sources})
target_link_libraries(furrow-models PRIVATE FurrowHost)

furrow_library(FurrowSafety FOLDERS tools/safety USES FurrowPlaytest)
if(CMAKE_CXX_FLAGS_RELEASE MATCHES fuzzer-no-link)
  add_executable(furrow-rich-save tools/fuzz/PrintRichSave.cpp)
  target_link_libraries(furrow-rich-save PRIVATE FurrowCommandLine FurrowSafety)
  foreach(subject Content Farm RichText Save)
    string(TOLOWER furrow-fuzz-${subject} fuzzer)
    add_executable(${fuzzer} tools/fuzz/${subject}Fuzzer.cpp)
    target_link_libraries(${fuzzer} PRIVATE FurrowCommandLine FurrowSafety -fsanitize=fuzzer)
    target_precompile_headers(${fuzzer} REUSE_FROM FurrowPrecompiled)
  endforeach()
endif()

# The programs look for the content beside themselves.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)
configure_file(${FURROW_FONT_LICENCE} font-licence.txt COPYONLY)

option(FURROW_TESTS "Build the tests and the benchmarks" ON)
if(FURROW_TESTS)
  enable_testing()
  add_subdirectory(tests)

  find_package(benchmark REQUIRED)
  furrow_sources(sources tools/bench)
  add_executable(furrow-bench ${sources})
  target_link_libraries(furrow-bench PRIVATE FurrowCommandLine FurrowPlaytest benchmark::benchmark ${GLES_LIBRARY})
  target_precompile_headers(furrow-bench REUSE_FROM FurrowPrecompiled)
endif()
