# Cross-compiles for 64-bit Windows with clang and lld, against Debian's mingw-w64 headers, its
# libraries and its GCC's C++ headers and libgcc (the win32 thread model: the posix one would
# link winpthread, which the program has no use for). Each Debian release's mingw-w64 GCC makes
# code of another size; clang with lld comes out smaller on each, and lld optimises the whole
# program at link time itself.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${triplet})
set(CMAKE_CXX_COMPILER_TARGET ${triplet})
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_AR llvm-ar)
set(CMAKE_RANLIB llvm-ranlib)
set(CMAKE_OBJDUMP ${triplet}-objdump)

# GCC's own directory (12-win32 on Debian 12, 14-win32 on Debian 13), which clang does not
# find by that name: the C++ headers and libgcc are there.
execute_process(COMMAND ${triplet}-gcc-win32 -print-libgcc-file-name
  OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(gcc_dir ${libgcc} DIRECTORY)
set(sysroot /usr/${triplet})
set(CMAKE_CXX_FLAGS_INIT "--sysroot=${sysroot}")
set(CMAKE_C_FLAGS_INIT "--sysroot=${sysroot}")
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${gcc_dir}/include/c++ ${gcc_dir}/include/c++/${triplet})
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -L${gcc_dir}")

set(CMAKE_FIND_ROOT_PATH ${sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
