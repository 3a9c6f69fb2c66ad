# Toolchain for the plug-in's real target, 32-bit Windows, with Debian's
# mingw-w64 i686 compilers (the -posix thread model). Programs built with it
# run on this machine under Wine, which CTest uses as the emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(KYGX_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${KYGX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KYGX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KYGX_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${KYGX_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${KYGX_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${KYGX_MINGW_TRIPLE}-objdump CACHE FILEPATH "")
set(CMAKE_DLLTOOL ${KYGX_MINGW_TRIPLE}-dlltool CACHE FILEPATH "")
set(CMAKE_OBJCOPY ${KYGX_MINGW_TRIPLE}-objcopy CACHE FILEPATH "")

# Headers and libraries come from the target's sysroot only; programs (the
# build tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${KYGX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program and DLL carries its compiler runtime (libgcc, libstdc++,
# libwinpthread) inside, so that it depends on Windows' own DLLs and the
# project's only. The C runtime stays msvcrt.dll, one instance per process,
# which the host's FILE handles need.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# CTest and GoogleTest's discovery run the target's programs through Wine.
# Building needs no Wine; running the tests does.
find_program(KYGX_WINE NAMES wine)
if(KYGX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KYGX_WINE})
endif()
