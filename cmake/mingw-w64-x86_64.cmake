# Cross-compiles for 64-bit Windows with Debian's MinGW-w64. The POSIX thread model is the one
# whose standard library has std::thread, which the command-line program's scan uses.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe that needs no MinGW runtime DLLs beside it. The linker's map beside each program
# (norvane.exe.map) shows what the static link brings in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,-Map=%.map")

# Optimised for size: the static standard library is most of each program, and both stay well
# under 2 MB this way (-O2 made norvane.exe 2.05 MB once the catalogs and its accessibility were in).
# (A cache entry made here is one that CMake leaves as it is; an _INIT value would get -O2 after it.)
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-Os -g -DNDEBUG" CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-Os -g -DNDEBUG" CACHE STRING "")
