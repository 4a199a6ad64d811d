#include "console/line.h"

#include <cstdlib>
#include <cstring>

#include "console/memory.h"
#include "console/platform.h"

namespace console {

namespace {

constexpr std::size_t firstCapacity = 128;

// From this size on, a block is asked for the system's large pages: its
// pages are then faulted in hundreds of times fewer, which on a line of
// many megabytes costs more than reading it.
constexpr std::size_t largeCapacity = std::size_t{2} * 1024 * 1024;

// realloc, which on failure calls the new handler until it succeeds, as
// operator new does. The block
// is the line's own, given back by its destructor: realloc, which no
// container uses, is what lets it grow without a copy.
char* reallocated(char* bytes, std::size_t capacity)
{
    for (;;) {
        // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
        if (void* grown = std::realloc(bytes, capacity)) {
            return static_cast<char*>(grown);
        }
        memoryRanOut();
    }
}

}  // namespace

Line::Line() : bytes_(reallocated(nullptr, firstCapacity)), capacity_(firstCapacity)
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
    reserveMore(count);
    std::memcpy(bytes_ + size_, bytes, count);
    size_ += count;
    bytes_[size_] = '\0';
}

void Line::reserveMore(std::size_t count)
{
    const std::size_t needed = size_ + count + 1;
    if (needed <= capacity_) {
        return;
    }
    // Doubling keeps appending a byte at a time cheap.
    std::size_t capacity = capacity_ * 2;
    if (capacity < needed) {
        capacity = needed;
    }
    bytes_ = reallocated(bytes_, capacity);
    capacity_ = capacity;
    if (capacity >= largeCapacity) {
        platform::adviseLargePages(bytes_);
    }
}

}  // namespace console
