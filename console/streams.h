// The reader and the writer behind the console, which take their bytes from
// a source and give them to a sink: the standard streams, or in tests strings.
#pragma once

#include <array>
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "console/console.h"

namespace console {

inline constexpr std::size_t blockSize = std::size_t{64} * 1024;

// Standard input in text mode, read a block at a time.
class Reader {
public:
    // Gives up to `size` bytes in the buffer, and their count; 0 at the end.
    using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

    explicit Reader(Source source) : source_(std::move(source)) {}

    // As console::readLine() and the others do; skipLine() adds what it drops
    // to `kept`, unless that is null.
    bool readLine(std::string& line);
    void skipLine(std::string* kept = nullptr);
    ReadResult readNumber(long long& number);
    ReadResult readNumber(float& number);

private:
    bool fill();  // false at the end of input
    // Reads up to the first byte for which `stop` is true, adding the bytes
    // to `kept` unless it is null; false when the input ends first.
    template <typename Stop>
    bool readUntil(Stop stop, std::string* kept);
    bool readWord();  // into word_; false at the end of input

    Source source_;
    std::array<char, blockSize> block_{};
    std::size_t start_ = 0;  // the first unread byte of block_
    std::size_t end_ = 0;    // one past the last
    bool ended_ = false;     // the source has given its last byte
    std::string word_;
};

// Output gathered in a block, and given to the sink when it is full or flushed.
class Writer {
public:
    // Writes all the bytes, or does not return.
    using Sink = std::function<void(const char* bytes, std::size_t size)>;

    explicit Writer(Sink sink) : sink_(std::move(sink)) {}

    // Formats like vprintf, each byte 0xB3 written as `verticalBar`.
    void print(std::string_view verticalBar, const char* format, std::va_list arguments)
        __attribute__((format(printf, 3, 0)));
    void write(std::string_view text);  // at once when larger than the block, or eager
    void flush();
    void flushEachText() { eager_ = true; }  // makes it eager

private:
    Sink sink_;
    bool eager_ = false;
    std::array<char, blockSize> block_{};
    std::size_t used_ = 0;
    std::string formatted_;
};

// The vertical bar in the character set `codeset` ("UTF-8", "IBM437", "CP850"):
// U+2502 in UTF-8, 0xB3 where the set's chart has it there, else '|'.
std::string_view verticalBarFor(std::string_view codeset);

}  // namespace console
