# System libraries that a program or library needs only for later work (printing, the common dialogs)
# or at a later step (OLE, the shell) are loaded when first called, not when the image loads: each
# costs the start its own loading and start-up (the print spooler's reads the printer list), before
# any of the program's code runs. MinGW's import libraries are of the long form,
# whose imports LLVM's linker cannot defer, and binutils' delay-import libraries crash on this target;
# so the build makes short import libraries of the same exports (llvm-dlltool) that the linker defers
# with --delayload. Where either tool is missing the images import them as before.

find_program(VQ_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14)
set(VQ_DELAY_LOAD_DIR ${CMAKE_BINARY_DIR}/delay-load)
if(VQ_LLD AND VQ_LLD_PROGRAM AND VQ_LLVM_DLLTOOL)
  set(VQ_DELAY_LOADS ON)
else()
  set(VQ_DELAY_LOADS OFF)
endif()

# The file each import library names, as the system's import library spells it.
set(VQ_DELAY_LOAD_DLL_comctl32 COMCTL32.DLL)
set(VQ_DELAY_LOAD_DLL_comdlg32 COMDLG32.DLL)
set(VQ_DELAY_LOAD_DLL_winspool WINSPOOL.DRV)
set(VQ_DELAY_LOAD_DLL_ole32 OLE32.DLL)
set(VQ_DELAY_LOAD_DLL_oleaut32 OLEAUT32.DLL)
set(VQ_DELAY_LOAD_DLL_shell32 SHELL32.DLL)
set(VQ_DELAY_LOAD_DLL_msimg32 MSIMG32.DLL)

# The short import library of lib<name>.a, made once per configure: its exports are those of the
# toolchain's own import library, without their stdcall suffixes in the names looked up at run time.
function(vq_make_short_import_library name)
  set(library ${VQ_DELAY_LOAD_DIR}/lib${name}.a)
  if(EXISTS ${library})
    return()
  endif()
  find_file(system_library lib${name}.a PATHS /usr/${TOOLCHAIN_PREFIX}/lib NO_DEFAULT_PATH NO_CACHE)
  if(NOT system_library)
    message(FATAL_ERROR "no lib${name}.a of the toolchain to defer ${name} with")
  endif()
  execute_process(COMMAND ${TOOLCHAIN_PREFIX}-nm ${system_library} OUTPUT_VARIABLE symbols
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]* I __imp__[^\n]*" imports "${symbols}")
  set(exports "")
  foreach(line ${imports})
    string(REGEX REPLACE ".* I __imp__" "" export "${line}")
    list(APPEND exports "${export}")
  endforeach()
  list(REMOVE_DUPLICATES exports)
  list(JOIN exports "\n" export_lines)
  file(MAKE_DIRECTORY ${VQ_DELAY_LOAD_DIR})
  set(definition ${VQ_DELAY_LOAD_DIR}/${name}.def)
  file(WRITE ${definition} "LIBRARY ${VQ_DELAY_LOAD_DLL_${name}}\nEXPORTS\n${export_lines}\n")
  execute_process(COMMAND ${VQ_LLVM_DLLTOOL} -m i386 -k -d ${definition} -l ${library}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# vq_delay_load(<target> <library>...): the image loads each library (comdlg32, winspool) when it first
# calls it. Every import the image has of it, its static libraries' and the compiler's default ones
# included, comes from the short import library, found before the toolchain's own.
function(vq_delay_load target)
  if(NOT VQ_DELAY_LOADS)
    return()
  endif()
  target_link_directories(${target} BEFORE PRIVATE ${VQ_DELAY_LOAD_DIR})
  foreach(name ${ARGN})
    if(NOT DEFINED VQ_DELAY_LOAD_DLL_${name})
      message(FATAL_ERROR "vq_delay_load: no file name known for ${name}")
    endif()
    vq_make_short_import_library(${name})
    target_link_options(${target} PRIVATE -Wl,--delayload=${VQ_DELAY_LOAD_DLL_${name}})
  endforeach()
endfunction()
