# Cross-compiles for 64-bit Windows with Debian's mingw-w64, in the win32 thread model: the
# posix one would link winpthread, which the program has no use for.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-win32)
set(CMAKE_CXX_COMPILER ${triplet}-g++-win32)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_AR ${triplet}-gcc-ar-win32)
set(CMAKE_RANLIB ${triplet}-gcc-ranlib-win32)
set(CMAKE_STRIP ${triplet}-strip)
set(CMAKE_OBJDUMP ${triplet}-objdump)

# Headers and libraries from the mingw-w64 tree only; programs (code generators) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
