# What the cross builds for other Linux machines share; each toolchain file
# names its machine first:
#
#   set(CROSS_TRIPLET arm-linux-gnueabihf)  # Debian's g++-<triplet>
#   set(CMAKE_SYSTEM_PROCESSOR arm)
#   set(CROSS_QEMU qemu-arm)                # qemu-user's emulator of it
#   include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
#
# The cross compiler's C library and headers are in /usr/<triplet>. The
# tests run the programs under qemu's user-mode emulation, which takes the
# program's loader and shared libraries from that folder (-L).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU} -L /usr/${CROSS_TRIPLET})
