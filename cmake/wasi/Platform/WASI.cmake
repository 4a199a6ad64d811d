# The WebAssembly System Interface as a system for CMake: programs are
# .wasm modules, and nothing is linked dynamically.
set(WASI 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
