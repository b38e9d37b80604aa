# Build helpers shared by every folder: where things go in the installation folder,
# how a library and a test program are declared.

# The installation folder the program runs from, as it would from an installation.
set(VQ_DIST       ${CMAKE_BINARY_DIR}/dist)
set(VQ_PLUGINS    ${VQ_DIST}/PLUGINS)
set(VQ_CONFIG     ${VQ_DIST}/CONFIGURATIONDATA)
set(VQ_TEST_BIN   ${CMAKE_BINARY_DIR}/tests)

# Flags every target shares: 32-bit Windows, the ANSI code page, IEEE rounding of float and
# double, and the compiler runtime as DLLs so that every library shares one C++ runtime. Sections
# start on page boundaries in the file too: the loader then maps an image's pages as they are first
# touched, where it must read the whole file of an image whose sections are packed tighter. Every
# warning is an error, in every build: the build stays free of them, so a new one is seen at once.
add_compile_options(-msse2 -mfpmath=sse -Wall -Wno-unknown-pragmas -Werror)
add_compile_definitions(WINVER=0x0601 _WIN32_WINNT=0x0601 _MBCS STRICT)
add_link_options(-shared-libgcc -Wl,--file-alignment=4096)

# The debug build's debugging information: line tables and functions (-g1: what a crash's trace and
# a profile need) cost a fraction of the full information's compile, archive and link time; configure
# with -DVQ_DEBUG_INFO=-g for a debugger's view of every variable.
set(VQ_DEBUG_INFO -g1 CACHE STRING "debugging information of the debug build (-g1 or -g)")
set(CMAKE_C_FLAGS_DEBUG ${VQ_DEBUG_INFO})
set(CMAKE_CXX_FLAGS_DEBUG ${VQ_DEBUG_INFO})

# LLVM's linker in its MinGW mode, where it is installed: the same PE images as GNU ld (the same
# import libraries, auto-import, .def exports and ordinals, DWARF unwinding) in a few percent of its
# time. GCC of this toolchain links through the linker its driver spec names, so a spec file names it
# in place of collect2 (which only runs ld on this target). VQ_LLD=OFF links with GNU ld.
option(VQ_LLD "link with ld.lld where it is installed" ON)
find_program(VQ_LLD_PROGRAM NAMES ld.lld ld.lld-14)
if(VQ_LLD AND VQ_LLD_PROGRAM)
  set(specs ${CMAKE_BINARY_DIR}/lld.specs)
  file(WRITE ${specs} "*linker:\n${VQ_LLD_PROGRAM}\n\n")
  add_link_options(-specs=${specs} -fno-use-linker-plugin)
endif()
# Libraries loaded when first called (vq_delay_load).
include(${CMAKE_CURRENT_LIST_DIR}/DelayLoad.cmake)

# A cold build stays cheap as the tree grows: each library and program compiles its files in batches
# (unity builds, see vq_unity_batches), and every file starts from one precompiled set of the system,
# standard-library and framework headers that most files include. VQ_UNITY=OFF and VQ_PCH=OFF compile
# each file alone, as an editor's check does.
option(VQ_UNITY "compile the files of each library and program in batches" ON)
set(VQ_UNITY_BATCH 16 CACHE STRING "files in one unity batch")
option(VQ_PCH "start every file from the precompiled shared headers" ON)
set(VQ_FRAMEWORK_DIR ${CMAKE_SOURCE_DIR}/Platform/Framework)
set(VQ_PRECOMPILED_HEADERS
    <windows.h> <cstdint> <cstring> <cstdlib> <cstdio> <string> <vector> <array> <map> <set> <memory>
    <algorithm> <functional> <utility>
    ${VQ_FRAMEWORK_DIR}/CObject.h ${VQ_FRAMEWORK_DIR}/CString.h ${VQ_FRAMEWORK_DIR}/CStringArray.h
    ${VQ_FRAMEWORK_DIR}/CDWordArray.h ${VQ_FRAMEWORK_DIR}/CPtrArray.h ${VQ_FRAMEWORK_DIR}/CArray.h
    ${VQ_FRAMEWORK_DIR}/CMap.h ${VQ_FRAMEWORK_DIR}/CFile.h ${VQ_FRAMEWORK_DIR}/CArchive.h
    ${VQ_FRAMEWORK_DIR}/CArchiveException.h ${VQ_FRAMEWORK_DIR}/CDC.h ${VQ_FRAMEWORK_DIR}/CWnd.h
    ${VQ_FRAMEWORK_DIR}/CWinApp.h ${CMAKE_SOURCE_DIR}/TheApp/Common/SlotTable.h)
set(VQ_PRECOMPILED_TEST_HEADERS ${VQ_PRECOMPILED_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
# C++ only: the few C sources of a target compile without them.
list(TRANSFORM VQ_PRECOMPILED_HEADERS REPLACE ">" "$<ANGLE-R>")
list(TRANSFORM VQ_PRECOMPILED_TEST_HEADERS REPLACE ">" "$<ANGLE-R>")
list(TRANSFORM VQ_PRECOMPILED_HEADERS PREPEND "$<$<COMPILE_LANGUAGE:CXX>:")
list(TRANSFORM VQ_PRECOMPILED_HEADERS APPEND ">")
list(TRANSFORM VQ_PRECOMPILED_TEST_HEADERS PREPEND "$<$<COMPILE_LANGUAGE:CXX>:")
list(TRANSFORM VQ_PRECOMPILED_TEST_HEADERS APPEND ">")

# The targets whose precompiled headers the others reuse: one for the libraries and programs, one that
# adds the test framework for the test programs.
function(vq_add_precompiled_headers)
  if(NOT VQ_PCH)
    return()
  endif()
  add_library(VqPrecompiled OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
  target_link_libraries(VqPrecompiled PRIVATE Framework)
  target_precompile_headers(VqPrecompiled PRIVATE ${VQ_PRECOMPILED_HEADERS})
  add_library(VqTestPrecompiled OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
  target_link_libraries(VqTestPrecompiled PRIVATE Framework GTest::gtest GTest::gmock)
  target_precompile_headers(VqTestPrecompiled PRIVATE ${VQ_PRECOMPILED_TEST_HEADERS})
endfunction()

# The target's C++ sources in unity batches of at most VQ_UNITY_BATCH files, of which no two declare one
# file-local name (cmake/unity_groups.py); a file that changes the files after it comes last in its
# batch, so the target's sources take the order of the batches (the other sources keep theirs, first;
# sources added to the target later follow, outside the batches). The batches are made when the build
# is configured: a file that comes to declare a name another file of its batch has needs a new configure
# (touch the folder's CMakeLists.txt) or a name of its own. The sources are listed here and batched at
# the end of the configure (vq_apply_unity_batches), every target in one run of the script.
function(vq_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  set(listing "")
  set(kept)
  foreach(source ${sources})
    get_filename_component(source ${source} ABSOLUTE)
    string(APPEND listing "${source}\n")
    if(NOT source MATCHES "\\.(cpp|cxx|cc)$")
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.unity-sources)
  file(WRITE ${list_file} "${listing}")
  list(LENGTH sources listed)
  set_target_properties(${target} PROPERTIES VQ_UNITY_LIST ${list_file} VQ_UNITY_LISTED ${listed}
                        VQ_UNITY_KEPT "${kept}" UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set_property(GLOBAL APPEND PROPERTY VQ_UNITY_TARGETS ${target})
endfunction()

# Batches the sources of every target vq_unity_batches listed: one run of the script reads each shared
# header once, where a run a target read them all again (most of a configure's time).
function(vq_apply_unity_batches)
  get_property(targets GLOBAL PROPERTY VQ_UNITY_TARGETS)
  if(NOT targets)
    return()
  endif()
  set(list_files)
  foreach(target ${targets})
    get_target_property(list_file ${target} VQ_UNITY_LIST)
    list(APPEND list_files ${list_file})
  endforeach()
  execute_process(COMMAND python3 ${CMAKE_SOURCE_DIR}/cmake/unity_groups.py ${VQ_UNITY_BATCH} ${list_files}
                  OUTPUT_VARIABLE batches RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "unity batches failed")
  endif()
  string(REPLACE "\n" ";" batches "${batches}")
  foreach(line ${batches})
    if(line MATCHES "^([0-9]+)\\|([0-9]+)\\|(.*)$")
      list(GET targets ${CMAKE_MATCH_1} target)
      set_source_files_properties(${CMAKE_MATCH_3} TARGET_DIRECTORY ${target}
                                  PROPERTIES UNITY_GROUP ${target}_${CMAKE_MATCH_2})
      list(APPEND batched_${target} ${CMAKE_MATCH_3})
    endif()
  endforeach()
  foreach(target ${targets})
    get_target_property(kept ${target} VQ_UNITY_KEPT)
    get_target_property(listed ${target} VQ_UNITY_LISTED)
    get_target_property(sources ${target} SOURCES)
    list(LENGTH sources count)
    set(added)
    if(count GREATER listed)
      list(SUBLIST sources ${listed} -1 added)
    endif()
    set(ordered ${batched_${target}} ${added})
    if(kept)
      list(PREPEND ordered ${kept})
    endif()
    set_property(TARGET ${target} PROPERTY SOURCES ${ordered})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vq_apply_unity_batches)

# vq_fast_build(<target> [TESTS] [OWN_PCH]): unity batches and the shared precompiled headers (those of
# the test programs with TESTS; compiled for the target alone with OWN_PCH, where its own definitions
# change what the headers declare).
function(vq_fast_build target)
  cmake_parse_arguments(ARG "TESTS;OWN_PCH" "" "" ${ARGN})
  if(VQ_UNITY)
    vq_unity_batches(${target})
  endif()
  if(NOT VQ_PCH)
    return()
  endif()
  if(ARG_OWN_PCH)
    target_precompile_headers(${target} PRIVATE ${VQ_PRECOMPILED_HEADERS})
  elseif(ARG_TESTS)
    target_precompile_headers(${target} REUSE_FROM VqTestPrecompiled)
  else()
    target_precompile_headers(${target} REUSE_FROM VqPrecompiled)
  endif()
endfunction()

# Copies the compiler runtime DLLs into the installation folder, without their debugging sections:
# every start of the program reads its libraries, and libstdc++'s debugging sections alone are some
# 17 MB of it. Their sections are laid out on page boundaries in the file, as our own images are
# linked, so that the loader maps the pages the start touches instead of reading the whole file.
function(vq_prepare_dist)
  file(MAKE_DIRECTORY ${VQ_DIST} ${VQ_PLUGINS} ${VQ_CONFIG} ${VQ_TEST_BIN})
  foreach(dll libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "compiler runtime ${dll} not found")
    endif()
    file(COPY ${path} DESTINATION ${VQ_DIST})
    if(CMAKE_OBJCOPY)
      execute_process(COMMAND ${CMAKE_OBJCOPY} --strip-debug --file-alignment 4096 ${VQ_DIST}/${dll})
    elseif(CMAKE_STRIP)
      execute_process(COMMAND ${CMAKE_STRIP} --strip-debug ${VQ_DIST}/${dll})
    endif()
  endforeach()
endfunction()

# GoogleTest from Debian's sources, built with the cross toolchain.
function(vq_add_googletest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endfunction()

# Each library of ours prefers an address of its own, taken from its name: the linker gives every
# library the same one, so all but the first that a process loads were moved and had their addresses
# fixed up page by page while loading. Between the program's heap and the system's libraries; two that
# meet are moved as before.
function(vq_own_image_base target)
  if(NOT VQ_LLD OR NOT VQ_LLD_PROGRAM)
    return()
  endif()
  string(MD5 hash ${target})
  string(SUBSTRING ${hash} 0 3 slot)
  math(EXPR base "0x20000000 + 0x${slot} * 0x40000" OUTPUT_FORMAT HEXADECIMAL)
  target_link_options(${target} PRIVATE -Wl,--image-base=${base})
endfunction()

# vq_library(<name> SHARED|STATIC [DEST <folder under dist>] [OUTPUT_NAME <file name>]
#            SOURCES ... [LIBS ...] [INCLUDES ...] [OWN_PCH])
# A shared library lands in the installation folder (its root unless DEST says otherwise).
function(vq_library name kind)
  cmake_parse_arguments(ARG "OWN_PCH" "DEST;OUTPUT_NAME" "SOURCES;LIBS;INCLUDES" ${ARGN})
  add_library(${name} ${kind} ${ARG_SOURCES})
  if(ARG_OWN_PCH)
    vq_fast_build(${name} OWN_PCH)
  else()
    vq_fast_build(${name})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_INCLUDES})
  if(kind STREQUAL "SHARED")
    set(dest ${VQ_DIST})
    if(ARG_DEST)
      set(dest ${VQ_DIST}/${ARG_DEST})
    endif()
    set_target_properties(${name} PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${dest})
    vq_own_image_base(${name})
    if(ARG_OUTPUT_NAME)
      set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
    endif()
  endif()
endfunction()

# vq_program(<name> [WIN32] [DEST <folder under dist>] SOURCES ... [LIBS ...])
function(vq_program name)
  cmake_parse_arguments(ARG "WIN32" "DEST;OUTPUT_NAME" "SOURCES;LIBS" ${ARGN})
  if(ARG_WIN32)
    add_executable(${name} WIN32 ${ARG_SOURCES})
  else()
    add_executable(${name} ${ARG_SOURCES})
  endif()
  vq_fast_build(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set(dest ${VQ_DIST})
  if(ARG_DEST)
    set(dest ${VQ_DIST}/${ARG_DEST})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dest})
  if(ARG_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
endfunction()

# vq_test(<name> SOURCES ... [LIBS ...] [NO_MAIN] [SHARDS n])
# One GoogleTest program per component, run by CTest under Wine (the toolchain's emulator).
# Test programs and their helper libraries live in build/tests, never in the installation folder.
# A program with SHARDS runs as n CTest tests, each a GoogleTest shard of it, so that a large program
# runs in parallel like the others and no one process runs long alone. Its shards start before the
# programs that are not split (a run without CTest's times of an earlier one, as a clean clone's, goes
# by COST): started last, a long program would run on alone at the end of the run.
function(vq_test name)
  cmake_parse_arguments(ARG "NO_MAIN" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vq_fast_build(${name} TESTS)
  if(ARG_NO_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VQ_TEST_BIN})
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${VQ_TEST_BIN})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    set_target_properties(${name} PROPERTIES VQ_TESTS ${name})
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  set(tests)
  foreach(shard RANGE ${last})
    add_test(NAME ${name}-${shard} COMMAND ${name} WORKING_DIRECTORY ${VQ_TEST_BIN})
    set_tests_properties(${name}-${shard} PROPERTIES TIMEOUT 300 COST 50
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    list(APPEND tests ${name}-${shard})
  endforeach()
  set_target_properties(${name} PROPERTIES VQ_TESTS "${tests}")
endfunction()

# vq_test_lock(<program> <lock>...): the CTest tests of a test program (each shard) hold the resource
# locks, so that no two tests that use one shared resource run at once. Tests that run one after another
# are the run's longest chain: they start first (a program that needs the focus then takes its COST).
function(vq_test_lock program)
  get_target_property(tests ${program} VQ_TESTS)
  set_property(TEST ${tests} APPEND PROPERTY RESOURCE_LOCK ${ARGN})
  set_property(TEST ${tests} PROPERTY COST 200)
endfunction()

# vq_test_own_installation(<program>): each of its CTest tests runs on an installation folder of its own
# (scripts/wine-run), for a program that adds files to the installation, checks it for leftovers or
# hides one of its libraries: such programs then run beside each other instead of one at a time.
function(vq_test_own_installation program)
  get_target_property(tests ${program} VQ_TESTS)
  set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT VQ_OWN_INSTALLATION=1)
endfunction()

# vq_test_needs_focus(<program>): its tests need the keyboard focus, so each of its CTest tests runs
# on a display, Wine prefix and wineserver of its own (scripts/wine-run), beside the others. They are
# the long ones: they start first.
function(vq_test_needs_focus program)
  get_target_property(tests ${program} VQ_TESTS)
  set_property(TEST ${tests} APPEND PROPERTY LABELS focus)
  set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT VQ_OWN_DISPLAY=1)
  set_property(TEST ${tests} PROPERTY COST 100)
endfunction()

# vq_test_library(<name> SOURCES ... [LIBS ...]): a small DLL that only tests load.
function(vq_test_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${VQ_TEST_BIN})
endfunction()

# Sources of a folder, picked up by pattern so that adding a class is adding its files.
macro(vq_glob var)
  file(GLOB ${var} CONFIGURE_DEPENDS ${ARGN})
endmacro()

# vq_count_tests(<var> <sources>...): how many GoogleTest tests the sources define (a line a test, as
# the tree's format writes them), for a program run as one shard a test. An edit of a source runs the
# configure step again, so that a test added to a file is counted.
function(vq_count_tests var)
  set(count 0)
  foreach(source ${ARGN})
    file(STRINGS ${source} tests REGEX "^(TEST|TEST_F|TEST_P)\\(")
    list(LENGTH tests found)
    math(EXPR count "${count} + ${found}")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
  set(${var} ${count} PARENT_SCOPE)
endfunction()

# vq_component(<library> DESTINATION <folder under dist> [ENTRY <sources>...] [CLASSES <name>]
#              [CLASS_SOURCES <sources>...] [LIBS ...] [INCLUDES ...] [TESTS <program>] [TEST_SOURCES ...] [TEST_LIBS ...]
#              [TEST_NEEDS <targets>...])
# vq_component(<component> SERIES <series>... [CLASSES <name>] ...)
# The usual block of a component library, from the files of the calling folder. With SERIES, each series
# gets its thin DLL <series><component> in its own folder, from <series>/<series><component>Library.cpp
# (its entry with the series' table; none where ENTRY holds the one entry of every series) over the one static library CLASSES (default <component>), and
# the test program (default <component>Tests) needs every one of them; ENTRY names further entry
# sources, "<series>" standing for the series' name. Without SERIES:
# - the static library CLASSES (default <library>Classes) of every *.cpp that is not an entry source
#   (or of CLASS_SOURCES, for classes in subfolders): the component's classes, which the tests link;
#   LIBS and INCLUDES are its public dependencies;
# - the thin DLL <library> in DESTINATION: the ENTRY sources (default <library>Library.cpp: the entry
#   point, see ComponentLibraryEntry.h; and its resource script) over the static library;
# - the test program TESTS (default <library>Tests) of tests/*.cpp, when there are any, with the shared
#   test helpers and the slot-table host; it loads the built DLL, and needs TEST_NEEDS built too;
#   tests/fixtures/CMakeLists.txt, when there is one, declares the test's fixture libraries; with
#   TEST_SHARDS n it runs as n shards (see vq_test); TEST_SOURCES names its sources instead, for tests in
#   subfolders of tests/ that mirror the component's folders.
function(vq_component library)
  cmake_parse_arguments(ARG "" "DESTINATION;CLASSES;TESTS;TEST_SHARDS"
                        "ENTRY;CLASS_SOURCES;LIBS;INCLUDES;TEST_SOURCES;TEST_LIBS;TEST_NEEDS;SERIES" ${ARGN})
  if(ARG_SERIES)
    vq_series_component(${library})
    return()
  endif()
  if(NOT ARG_DESTINATION)
    message(FATAL_ERROR "vq_component(${library}): DESTINATION is missing")
  endif()
  if(NOT ARG_ENTRY)
    set(ARG_ENTRY ${library}Library.cpp)
  endif()
  if(NOT ARG_CLASSES)
    set(ARG_CLASSES ${library}Classes)
  endif()
  if(NOT ARG_TESTS)
    set(ARG_TESTS ${library}Tests)
  endif()

  set(entry_sources)
  foreach(source ${ARG_ENTRY})
    get_filename_component(source ${source} ABSOLUTE)
    list(APPEND entry_sources ${source})
  endforeach()
  if(ARG_CLASS_SOURCES)
    set(class_sources ${ARG_CLASS_SOURCES})
  else()
    vq_glob(class_sources *.cpp)
  endif()
  if(class_sources)
    list(REMOVE_ITEM class_sources ${entry_sources})
  endif()

  set(entry_libs ${ARG_LIBS} Common Framework)
  if(class_sources)
    vq_library(${ARG_CLASSES} STATIC SOURCES ${class_sources} LIBS ${entry_libs} INCLUDES ${ARG_INCLUDES})
    set(entry_libs ${ARG_CLASSES})
  endif()
  vq_component_dll(${library} ${ARG_DESTINATION} "${entry_sources}")
  vq_component_tests(${library})
endfunction()

# The thin DLL of a component over entry_libs (the caller's), with the caller's INCLUDES.
macro(vq_component_dll dll destination sources)
  vq_library(${dll} SHARED DEST ${destination} SOURCES ${sources} LIBS ${entry_libs} INCLUDES ${ARG_INCLUDES})
  # A resource-only library has no C++ source of its own, but links as one.
  set_target_properties(${dll} PROPERTIES LINKER_LANGUAGE CXX)
endmacro()

# vq_component with SERIES (see there): the static library of the folder's classes, one thin DLL a
# series, and the test program that needs them all.
macro(vq_series_component component)
  if(NOT ARG_CLASSES)
    set(ARG_CLASSES ${component})
  endif()
  if(NOT ARG_TESTS)
    set(ARG_TESTS ${component}Tests)
  endif()
  if(ARG_CLASS_SOURCES)
    set(class_sources ${ARG_CLASS_SOURCES})
  else()
    vq_glob(class_sources *.cpp)
  endif()
  vq_library(${ARG_CLASSES} STATIC SOURCES ${class_sources} LIBS ${ARG_LIBS} Common Framework
             INCLUDES ${ARG_INCLUDES})
  set(entry_libs ${ARG_CLASSES})
  set(series_dlls)
  foreach(series ${ARG_SERIES})
    set(entry_sources)
    # A series whose entry is the component's shared one has no Library.cpp of its own.
    set(own_entry)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${series}/${series}${component}Library.cpp)
      set(own_entry ${series}/${series}${component}Library.cpp)
    endif()
    foreach(source ${own_entry} ${ARG_ENTRY})
      string(REPLACE "<series>" "${series}" source "${source}")
      get_filename_component(source ${source} ABSOLUTE)
      list(APPEND entry_sources ${source})
    endforeach()
    vq_component_dll(${series}${component} ${series} "${entry_sources}")
    list(APPEND series_dlls ${series}${component})
  endforeach()
  list(APPEND ARG_TEST_NEEDS ${series_dlls})
  vq_component_tests(${series_dlls})
endmacro()

# The test program of a component's folder (the caller's ARG_ and class_sources), which loads the DLLs
# it names and needs TEST_NEEDS built too.
macro(vq_component_tests)
  if(ARG_TEST_SOURCES)
    set(test_sources ${ARG_TEST_SOURCES})
  else()
    vq_glob(test_sources tests/*.cpp)
  endif()
  if(test_sources)
    set(test_libs ${ARG_TEST_LIBS} Common Framework SlotTableTesting Testing)
    if(class_sources)
      list(PREPEND test_libs ${ARG_CLASSES})
    endif()
    vq_test(${ARG_TESTS} SOURCES ${test_sources} LIBS ${test_libs} SHARDS ${ARG_TEST_SHARDS})
    add_dependencies(${ARG_TESTS} ${ARGN} ${ARG_TEST_NEEDS})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures/CMakeLists.txt)
      add_subdirectory(tests/fixtures)
    endif()
  endif()
endmacro()
