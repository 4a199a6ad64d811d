// The reader and the writer behind the console: standard input read in text
// mode, a line or a number at a time, and output gathered in a block. Each
// takes its bytes from a source, or gives them to a sink, that the console
// connects to the standard streams and a test to strings.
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

class Reader {
public:
    // Fills the buffer with up to `size` bytes and gives how many; 0 at the
    // end of the input.
    using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

    explicit Reader(Source source) : source_(std::move(source)) {}

    // Reads one line without its newline; a last line without one still
    // counts. Gives false, leaving `line` empty, at the end of input. A
    // carriage return is dropped, and Ctrl-Z ends the input.
    bool readLine(std::string& line);

    // Drops the rest of the current line, its newline included.
    void skipLine();

    // Reads a number as console::readNumber() does, in the range of its type.
    ReadResult readNumber(long long& number);
    ReadResult readNumber(float& number);

private:
    // Reads the next block once every byte of the last has been read, in
    // text mode; false at the end of input.
    bool fill();
    // Reads up to the first byte for which `stop` is true, which stays
    // unread, adding the bytes to `kept` unless it is null; false when the
    // input ends first.
    template <typename Stop>
    bool readUntil(Stop stop, std::string* kept);
    // The next word, empty when only white space was left.
    const std::string& readWord();

    Source source_;
    std::array<char, blockSize> block_{};
    std::size_t start_ = 0;  // the first unread byte of block_
    std::size_t end_ = 0;    // one past the last
    bool ended_ = false;     // the source has given its last byte
    std::string word_;
};

class Writer {
public:
    // Writes all the bytes it is given; a sink that cannot does not return.
    using Sink = std::function<void(const char* bytes, std::size_t size)>;

    explicit Writer(Sink sink) : sink_(std::move(sink)) {}

    // Formats like printf, and adds the text to the block; with the bars,
    // each byte 0xB3 of the result is written as `verticalBar`.
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void vprint(const char* format, std::va_list arguments) __attribute__((format(printf, 2, 0)));
    void vprintWithBars(std::string_view verticalBar, const char* format, std::va_list arguments)
        __attribute__((format(printf, 3, 0)));

    // Adds the text to the block as it is; text larger than the block goes
    // to the sink at once, after what was in the block.
    void write(std::string_view text);

    // Gives the sink everything in the block.
    void flush();

private:
    const std::string& formatted(const char* format, std::va_list arguments)
        __attribute__((format(printf, 2, 0)));

    Sink sink_;
    std::array<char, blockSize> block_{};
    std::size_t used_ = 0;
    std::string scratch_;
};

// How a console whose character set is `codeset` (as a locale's name gives
// it, "IBM437", "UTF-8" or "ISO-8859-1", or "CP" and a Windows code page)
// shows the vertical bar of code page 437, in one column: the byte 0xB3
// where its chart has the bar there, U+2502 in UTF-8, and '|' in any other
// set.
std::string_view verticalBarFor(std::string_view codeset);

}  // namespace console
