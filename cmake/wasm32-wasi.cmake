# Cross build for WebAssembly (wasm32-wasi) with Debian's clang 14 and lld
# 14, its wasi-libc and the wasm32 builds of libc++, libc++abi and the
# compiler's builtins. The tests run the programs under Node's WASI
# (run-under-node.mjs beside this file), with the node that NODE names:
# the one on PATH unless it is set.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# CMake knows no WASI of its own: wasi/Platform/WASI.cmake says what it is.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/wasi)

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# clang 14 has no C++ exceptions for WASI: a throw would find no runtime to
# link. Without them, code can tell (__cpp_exceptions is not defined).
# The stack pointer is exported (below), which -mmutable-globals allows.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -mmutable-globals")
set(CMAKE_C_FLAGS_INIT -mmutable-globals)
# A program's stack is as large as a native program's on Linux (8 MiB, as
# ulimit -s gives it), and at the start of memory, below the program's
# data: a stack that overflows goes below address 0 and traps at once,
# where one above the data would overwrite it. The stack pointer is
# exported, so that whoever runs the program can tell that trap from any
# other (run-under-node.mjs, and the page's web/site/run/wasi.js).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--stack-first,-z,stack-size=8388608,--export=__stack_pointer")
# The linker needs an index of an archive's WebAssembly symbols, which only
# LLVM's archiver writes.
set(CMAKE_AR llvm-ar-14)
set(CMAKE_RANLIB llvm-ranlib-14)

# Debian keeps the target's headers in /usr/include/wasm32-wasi and its
# libraries in /usr/lib/wasm32-wasi, where clang looks for them itself.
set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi /usr/include/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests' node; tests/CMakeLists.txt beside this file checks its version.
find_program(NODE node)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE} ${CMAKE_CURRENT_LIST_DIR}/run-under-node.mjs)
