// Running out of memory in the library's own blocks, which operator new
// does not allocate.
#pragma once

#include <cstdlib>
#include <new>

namespace console {

// What operator new does when it finds no memory: calls the new handler,
// which in the programs says so and ends them, or throws std::bad_alloc
// when there is none (aborts, where C++ has no exceptions). Returns when
// a handler returns, as one that has freed some memory would.
inline void memoryRanOut()
{
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) {
#ifdef __cpp_exceptions
        throw std::bad_alloc();
#else
        std::abort();  // clang 14's WASI has no exceptions
#endif
    }
    handler();
}

}  // namespace console
