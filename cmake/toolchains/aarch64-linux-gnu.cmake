# 64-bit ARM with Debian's cross compiler, against the sysroot that scripts/cross-arm64.sh unpacks.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# try_compile's projects see the sysroot too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HARROWMARCH_SYSROOT)
if(NOT HARROWMARCH_SYSROOT)
  message(FATAL_ERROR "HARROWMARCH_SYSROOT names the arm64 sysroot")
endif()
set(CMAKE_SYSROOT ${HARROWMARCH_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    "${CMAKE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")

# Tests, and the programs that tests start, run under the user-mode emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${CMAKE_SYSROOT})

# GCC notes that pairs of doubles are passed as GCC 10 changed it; all of this is built by one compiler.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
