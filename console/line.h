// A line of text of any length, as a line read or a word read is kept.
#pragma once

#include <cstddef>
#include <string_view>

namespace console {

// The bytes of a line, always followed by a NUL byte, so that the C string
// functions can work on it.
//
// It grows with realloc, which moves the pages of a large block instead of
// copying its bytes: a long line is not held twice over while it grows, as
// it would be in a std::string. When memory runs out, the new handler is
// called, as operator new calls it.
class Line {
public:
    Line();
    ~Line();
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    const char* c_str() const { return bytes_; }
    char* data() { return bytes_; }
    std::size_t size() const { return size_; }

    char* begin() { return bytes_; }
    char* end() { return bytes_ + size_; }

    operator std::string_view() const { return {bytes_, size_}; }

    void clear();
    void append(const char* bytes, std::size_t count);

private:
    char* bytes_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;  // bytes allocated, the NUL's included
};

}  // namespace console
