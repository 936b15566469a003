# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with Debian's mingw-w64 compilers.
#
# Used on its own for the parts without Qt, and chainloaded by Qt's own toolchain file
# (-DQT_CHAINLOAD_TOOLCHAIN_FILE=) when Qt for Windows is in use. scripts/windows-qt builds Qt
# for Windows with this same file.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PRISMVALE_MINGW_TRIPLE x86_64-w64-mingw32)

# The posix flavour: std::thread, std::mutex and friends need it, the win32 flavour lacks them.
set(CMAKE_C_COMPILER ${PRISMVALE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PRISMVALE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PRISMVALE_MINGW_TRIPLE}-windres)
# The gcc- wrappers load the LTO plugin, so archives of LTO objects still link.
set(CMAKE_AR /usr/bin/${PRISMVALE_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "Archiver for Windows")
set(CMAKE_RANLIB /usr/bin/${PRISMVALE_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "Ranlib for Windows")

# Headers, libraries and CMake packages come from the Windows sysroot (and Qt's prefix, which
# Qt's toolchain file adds); programs that run during the build are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${PRISMVALE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Our programs carry the compiler's own runtime (libgcc, libstdc++, winpthread) inside them, so
# they need no DLL beside them and import only Windows' system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
