// Newlines as carriage return and line feed, for a Windows console, which
// the library writes to itself.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace console {

// Copies as much of the front of `text` into `piece` as fits there, each
// newline as carriage return and line feed and every other byte as it is;
// drops what it copied from `text` and gives the number of bytes it put in
// `piece`. A newline goes into a piece whole, with its carriage return.
// It allocates no memory, so that output can still be written when memory
// has run out.
std::size_t copyWithCrLf(std::string_view& text, std::span<char> piece);

}  // namespace console
