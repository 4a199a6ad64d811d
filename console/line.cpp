#include "console/line.h"

#include <cstring>

#include "console/memory.h"
#include "console/platform.h"

namespace console {

namespace {

constexpr std::size_t firstCapacity = 128;

// The block resized, keeping its bytes; on failure the new handler is
// called until it succeeds, as operator new does. The block is the line's
// own, given back by its destructor: no container grows a block without
// copying it.
char* resized(char* bytes, std::size_t capacity, std::size_t newCapacity)
{
    for (;;) {
        if (void* grown = platform::resizeBlock(bytes, capacity, newCapacity)) {
            return static_cast<char*>(grown);
        }
        memoryRanOut();
    }
}

}  // namespace

Line::Line() : bytes_(resized(nullptr, 0, firstCapacity)), capacity_(firstCapacity)
{
    bytes_[0] = '\0';
}

Line::~Line()
{
    platform::freeBlock(bytes_, capacity_);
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
    bytes_ = resized(bytes_, capacity_, capacity);
    capacity_ = capacity;
}

}  // namespace console
