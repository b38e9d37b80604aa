# Build helpers shared by every folder: where things go in the installation folder,
# how a library and a test program are declared.

# The installation folder the program runs from, as it would from an installation.
set(VQ_DIST       ${CMAKE_BINARY_DIR}/dist)
set(VQ_PLUGINS    ${VQ_DIST}/PLUGINS)
set(VQ_CONFIG     ${VQ_DIST}/CONFIGURATIONDATA)
set(VQ_TEST_BIN   ${CMAKE_BINARY_DIR}/tests)

# Flags every target shares: 32-bit Windows, the ANSI code page, IEEE rounding of float and
# double, and the compiler runtime as DLLs so that every library shares one C++ runtime.
add_compile_options(-msse2 -mfpmath=sse -Wall -Wno-unknown-pragmas)
add_compile_definitions(WINVER=0x0601 _WIN32_WINNT=0x0601 _MBCS STRICT)
add_link_options(-shared-libgcc)

# Copies the compiler runtime DLLs into the installation folder.
function(vq_prepare_dist)
  file(MAKE_DIRECTORY ${VQ_DIST} ${VQ_PLUGINS} ${VQ_CONFIG} ${VQ_TEST_BIN})
  foreach(dll libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "compiler runtime ${dll} not found")
    endif()
    file(COPY ${path} DESTINATION ${VQ_DIST})
  endforeach()
endfunction()

# GoogleTest from Debian's sources, built with the cross toolchain.
function(vq_add_googletest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endfunction()

# vq_library(<name> SHARED|STATIC [DEST <folder under dist>] [OUTPUT_NAME <file name>]
#            SOURCES ... [LIBS ...] [INCLUDES ...])
# A shared library lands in the installation folder (its root unless DEST says otherwise).
function(vq_library name kind)
  cmake_parse_arguments(ARG "" "DEST;OUTPUT_NAME" "SOURCES;LIBS;INCLUDES" ${ARGN})
  add_library(${name} ${kind} ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_INCLUDES})
  if(kind STREQUAL "SHARED")
    set(dest ${VQ_DIST})
    if(ARG_DEST)
      set(dest ${VQ_DIST}/${ARG_DEST})
    endif()
    set_target_properties(${name} PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${dest})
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

# vq_test(<name> SOURCES ... [LIBS ...] [NO_MAIN])
# One GoogleTest program per component, run by CTest under Wine (the toolchain's emulator).
# Test programs and their helper libraries live in build/tests, never in the installation folder.
function(vq_test name)
  cmake_parse_arguments(ARG "NO_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_NO_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VQ_TEST_BIN})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${VQ_TEST_BIN})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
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
