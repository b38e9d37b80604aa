# Cross toolchain: MinGW-w64 GCC for 32-bit Windows, posix thread model.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TOOLCHAIN_PREFIX i686-w64-mingw32)

set(CMAKE_C_COMPILER   ${TOOLCHAIN_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOOLCHAIN_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER  ${TOOLCHAIN_PREFIX}-windres)
# LLVM's archiver where it is installed: the same archives and symbol index as binutils' ar and
# ranlib, which read every object's sections and take a hundred times as long.
find_program(VQ_LLVM_AR NAMES llvm-ar llvm-ar-14)
find_program(VQ_LLVM_RANLIB NAMES llvm-ranlib llvm-ranlib-14)
if(VQ_LLVM_AR AND VQ_LLVM_RANLIB)
  set(CMAKE_AR ${VQ_LLVM_AR})
  set(CMAKE_RANLIB ${VQ_LLVM_RANLIB})
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Every test program runs under Wine with the build's private prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
