# Cross build for 64-bit IBM Z (Debian's s390x) with g++-s390x-linux-gnu,
# tested under qemu-s390x: a big-endian machine, and char unsigned.
set(CROSS_TRIPLET s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
