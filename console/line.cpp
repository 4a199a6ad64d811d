// The memory of a line.
#include "console/line.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace console {

namespace {

constexpr std::size_t firstCapacity = 128;

// The block resized to `capacity` bytes, keeping its bytes. When there is no
// memory for it, the new handler is called until there is, as operator new
// calls it; the programs' handler says that memory ran out and ends them.
// With no handler at all, the program is aborted.
char* resized(char* bytes, std::size_t capacity)
{
    for (;;) {
        // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
        if (void* const grown = std::realloc(bytes, capacity)) {
            return static_cast<char*>(grown);
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            std::abort();
        }
        handler();
    }
}

}  // namespace

Line::Line() : bytes_(resized(nullptr, firstCapacity)), capacity_(firstCapacity)
{
    bytes_[0] = '\0';
}

Line::~Line()
{
    std::free(bytes_);  // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
}

void Line::clear()
{
    size_ = 0;
    bytes_[0] = '\0';
}

void Line::append(const char* bytes, std::size_t count)
{
    const std::size_t needed = size_ + count + 1;
    if (needed > capacity_) {
        // Doubling keeps appending a byte at a time cheap.
        capacity_ = std::max(capacity_ * 2, needed);
        bytes_ = resized(bytes_, capacity_);
    }
    std::memcpy(bytes_ + size_, bytes, count);
    size_ += count;
    bytes_[size_] = '\0';
}

}  // namespace console
