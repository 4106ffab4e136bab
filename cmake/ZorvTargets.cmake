# Helpers that turn the folder layout into targets: sources are globbed, tests sit beside the
# code they test (`Foo_test.cpp`) and every folder's tests form one GoogleTest program.

set(ZORV_WARNINGS -Wall -Wextra -Wpedantic)

# Precompiled headers: before them, most of a translation unit's compile time went to parsing
# the same standard and GoogleTest headers again. Only headers from outside the project are
# precompiled, so a change to a project header still rebuilds exactly its includers, and every
# file must still include what it uses (a build with ZORV_PRECOMPILE=OFF checks that).
option(ZORV_PRECOMPILE "Precompile the standard and GoogleTest headers" ON)
set(ZORV_PCH_STANDARD <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <limits> <map>
    <memory> <optional> <string> <string_view> <unordered_map> <utility> <vector>)

# zorv_reuse_pch(<library> <target>...): the targets compile with the library's precompiled
# standard headers instead of parsing them again in every file (a fifth of a benchmark's or a game
# program's compile). They must build with the library's flags and definitions, as the game's
# programs and benchmarks do the game library's, and the local server the engine's; where they
# differ, GCC says so (-Winvalid-pch) and parses the headers as before.
function(zorv_reuse_pch library)
  if(ZORV_PRECOMPILE)
    foreach(target IN LISTS ARGN)
      target_precompile_headers(${target} REUSE_FROM ${library})
      # GCC 12's false positives inside std::string's operator+ through a precompiled header, as
      # for the test programs (below).
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
    endforeach()
  endif()
endfunction()

# The one-definition check (scripts/odr-check.sh): a link-time-optimised build whose link fails
# when two translation units define a class, or declare a function, differently. Only at link time
# does the compiler see every definition at once; unoptimised and without debug information, the
# extra compiles stay cheap (and the shared compiler cache keeps later checks incremental).
option(ZORV_ODR_CHECK "Link with the one-definition check (link-time optimisation, -Werror=odr)" OFF)
if(ZORV_ODR_CHECK)
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
  add_compile_options(-O0 -g0)
  add_link_options(-O0 -Werror=odr -Werror=lto-type-mismatch)
endif()

# Fifty-odd programs each link the whole game; GNU ld spent most of a link reading and writing
# the libraries' line tables, lld does the same work in a fraction of the time. Where lld is
# missing the default linker serves. The one-definition check stays on the default linker: its
# link-time optimisation runs through GCC's linker plug-in, which lld cannot load.
option(ZORV_LLD "Link with lld where the machine has it" ON)
if(ZORV_LLD AND NOT ZORV_ODR_CHECK)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ZORV_HAS_LLD)
  if(ZORV_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  else()
    message(STATUS "zorv: lld is missing; linking with the default linker")
  endif()
endif()

# Applied directory-wide so that the test programs, tools and benchmarks agree with the libraries.
if(ZORV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The libraries' files are compiled in units too: a game file spent about half of its compile in
# the front end, most of it on the project headers it shares with the other files of its folder.
# A unit holds up to ZORV_UNITY_BATCH files of one folder (an engine module, or a game folder with
# its subfolders), so a file added to one folder, or a configuration that leaves one out, moves no
# other folder's units. The files of a folder share their anonymous namespaces, file-static
# names, `using` declarations and macros, so, as for the test files, two files of one folder must
# not give their file-local helpers the same name. ZORV_UNITY_LIBRARIES=OFF builds each file alone;
# an edit to one file recompiles its unit.
option(ZORV_UNITY_LIBRARIES "Compile the libraries' files in units of one folder's files" ON)
set(ZORV_UNITY_BATCH 16 CACHE STRING "Files to a unit of the libraries")

# zorv_unity_units(<target> <source>...): groups the sources into units of one folder's files.
function(zorv_unity_units target)
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    string(REPLACE "/" ";" parts ${relative})
    list(LENGTH parts depth)
    list(GET parts 0 folder)
    if(folder STREQUAL "engine" AND depth GREATER 2)
      list(GET parts 1 module)
      set(folder engine_${module})
    endif()
    if(NOT DEFINED files_in_${folder})
      set(files_in_${folder} 0)
    endif()
    math(EXPR unit "${files_in_${folder}} / ${ZORV_UNITY_BATCH}")
    math(EXPR files_in_${folder} "${files_in_${folder}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${unit})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  zorv_unity_warnings(${target})
endfunction()

# zorv_unity_warnings(<target>): a unit includes its files, so GCC reads a file's own class that
# holds one of the file's anonymous-namespace types as a header's class and warns that every other
# file would see a different type; no other file ever sees it.
function(zorv_unity_warnings target)
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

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
  if(ZORV_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${ZORV_PCH_STANDARD})
  endif()
  if(ZORV_UNITY_LIBRARIES)
    zorv_unity_units(${name} ${sources})
  endif()
endfunction()

# The test programs are half of a clean build. They run in seconds whatever their optimisation, so
# they are built for compile speed: -O1 with line tables keeps a failing test's backtrace readable
# at about 60% of the compile time of -O2 -g. The code under test is the libraries', built as set.
set(ZORV_TEST_OPTIMISATION $<$<CONFIG:RelWithDebInfo>:-O1> $<$<CONFIG:RelWithDebInfo>:-g1>)

# Test files are compiled eight to a unit: most of a test file's time went to the headers it shares
# with its neighbours. A test file's helpers live in an anonymous namespace, which a unit shares,
# so two test files of one folder must not give helpers the same name. ZORV_UNITY_TESTS=OFF builds
# each file alone (which also shows a test file that leans on a neighbour for an include).
option(ZORV_UNITY_TESTS "Compile the test files of a folder in units of eight" ON)

# zorv_test_pch: owns the one precompiled header every test program reuses (the test programs
# compile with the same flags, so one copy serves them all).
function(zorv_test_pch)
  if(NOT ZORV_PRECOMPILE OR TARGET zorv_test_pch)
    return()
  endif()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/zorv_test_pch.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Compiles the test programs' precompiled header.\n")
  endif()
  add_library(zorv_test_pch OBJECT ${source})
  target_include_directories(zorv_test_pch PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(zorv_test_pch PRIVATE GTest::gtest GTest::gmock Threads::Threads)
  target_compile_options(zorv_test_pch PRIVATE ${ZORV_WARNINGS})
  target_compile_options(zorv_test_pch PRIVATE -Wno-array-bounds -Wno-stringop-overflow ${ZORV_TEST_OPTIMISATION})
  target_precompile_headers(zorv_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${ZORV_PCH_STANDARD})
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
  target_compile_options(${target} PRIVATE ${ZORV_WARNINGS} ${ZORV_TEST_OPTIMISATION})
  if(ZORV_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    zorv_unity_warnings(${target})
  endif()
  if(ZORV_PRECOMPILE)
    zorv_test_pch()
    target_precompile_headers(${target} REUSE_FROM zorv_test_pch)
    # GCC 12 loses the system-header mark of what comes through a precompiled header and then
    # reports its known false positives inside std::string's operator+ (GCC bugs 105329, 105651).
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "ZORV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
