# Cross-building the core, its tests and kova160-cli for 64-bit Windows with Debian's
# MinGW-w64 (g++-mingw-w64-x86-64-posix: its threads are those std::thread needs):
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The windows (Qt) are not built this way; docs/windows.md says how.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KOVA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KOVA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KOVA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KOVA_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${KOVA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Executables that run on a bare Windows (or Wine) with no DLL of the compiler beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Windows programs run under Wine when ctest runs them from Linux.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# Wide Windows calls, and the Windows 7 and later API (SHGetKnownFolderPath).
add_compile_definitions(UNICODE _UNICODE _WIN32_WINNT=0x0601 WIN32_LEAN_AND_MEAN NOMINMAX)
