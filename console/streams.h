// What the console reads and writes through, plain functions that tests replace.
#pragma once

#include <cstddef>
#include <string_view>

namespace console {

inline constexpr std::size_t blockSize = std::size_t{64} * 1024;
using Source = std::size_t (*)(char* buffer, std::size_t size);  // up to `size` bytes; 0 at the end
using Sink = void (*)(const char* bytes, std::size_t size);      // all of them, or does not return

// The reader's source, the writer's sink and the bar written for 0xB3: start() sets the standard
// streams and the console's bar. The reader starts afresh; what the writer held goes out first.
void setStreams(Source source, Sink sink, std::string_view verticalBar);

// Writes the bytes to a stream, each newline as CR LF on Windows: 0, or the error that stopped it.
int writeAll(int stream, const char* bytes, std::size_t size);

// The vertical bar in the character set `codeset` ("UTF-8", "IBM437", "CP850"): U+2502 in UTF-8,
// 0xB3 where the set's chart has it there, else '|'.
std::string_view verticalBarFor(std::string_view codeset);

}  // namespace console
