// Running out of memory in the library's own blocks, which operator new
// does not allocate.
#pragma once

#include <cstdlib>
#include <new>

namespace console {

// Throws std::bad_alloc; where C++ has no exceptions (WebAssembly's WASI
// with clang 14), nothing can be thrown and the program aborts.
[[noreturn]] inline void throwBadAlloc()
{
#ifdef __cpp_exceptions
    throw std::bad_alloc();
#else
    std::abort();
#endif
}

// What operator new does when it finds no memory: calls the new handler,
// which in the programs says so and ends them, or throws std::bad_alloc
// when there is none. Returns when a handler returns, as one that has freed
// some memory would.
inline void memoryRanOut()
{
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) {
        throwBadAlloc();
    }
    handler();
}

}  // namespace console
