# Helpers that turn the folder layout into targets: sources are globbed, tests sit beside the
# code they test (`Foo_test.cpp`) and every folder's tests form one GoogleTest program.

set(ZORV_WARNINGS -Wall -Wextra -Wpedantic)

# Applied directory-wide so that the test programs, tools and benchmarks agree with the libraries.
if(ZORV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# zorv_library(<name> DIRS <dir>... [EXCLUDE <dir>...]): a static library of every non-test source
# under the dirs, except those under the excluded ones.
function(zorv_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(FILTER found EXCLUDE REGEX "_test\\.cpp$")
    foreach(excluded IN LISTS ARG_EXCLUDE)
      list(FILTER found EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
    endforeach()
    list(APPEND sources ${found})
  endforeach()
  # A library whose folders hold no source yet still gives a target to link against.
  set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${name}_placeholder.cpp)
  if(NOT EXISTS ${placeholder})
    file(WRITE ${placeholder} "// Keeps the library non-empty while its folders have no source.\n")
  endif()
  add_library(${name} STATIC ${sources} ${placeholder})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZORV_WARNINGS})
endfunction()

# zorv_test_program(<dir> <library>): zorv_<dir>_tests from every *_test.cpp under dir. A game
# test program (library zorv_game) takes its main from zorv_game_testing, which sets the game up
# for tests first (testing/game/GameTestSetup.h); an engine one takes GoogleTest's.
function(zorv_test_program dir library)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*_test.cpp)
  if(NOT tests)
    return()
  endif()
  string(REPLACE "/" "_" stem ${dir})
  set(target zorv_${stem}_tests)
  add_executable(${target} ${tests})
  if(library STREQUAL "zorv_game")
    set(test_main zorv_game_testing)
  else()
    set(test_main GTest::gtest_main)
  endif()
  target_link_libraries(${target} PRIVATE ${library} zorv_testing ${test_main} GTest::gmock)
  target_compile_options(${target} PRIVATE ${ZORV_WARNINGS})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "ZORV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
