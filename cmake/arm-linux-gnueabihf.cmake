# Cross build for 32-bit ARM with hardware floating point (Debian's armhf)
# with g++-arm-linux-gnueabihf, tested under qemu-arm: long, size_t and
# pointers of 32 bits, time_t of 32 bits, and char unsigned.
set(CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
