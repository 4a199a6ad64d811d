// Standard output as the programs write it: formatted text gathered in a
// buffer and handed to a sink in blocks.
#pragma once

#include <array>
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace console {

class TextOutput {
public:
    // Writes all of the bytes given. A sink that cannot write them does not
    // return: nothing written afterwards could reach the reader.
    using Sink = std::function<void(const char* bytes, std::size_t size)>;

    static constexpr std::size_t blockSize = std::size_t{64} * 1024;

    explicit TextOutput(Sink sink);

    // Formats like printf and vprintf, and adds the text to the buffer.
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void vprint(const char* format, std::va_list arguments) __attribute__((format(printf, 2, 0)));

    // Like print and vprint, then writes each byte 0xB3 of the result as
    // `verticalBar`.
    void printWithBars(std::string_view verticalBar, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    void vprintWithBars(std::string_view verticalBar, const char* format, std::va_list arguments)
        __attribute__((format(printf, 3, 0)));

    // Adds the text to the buffer as it is; text larger than a block goes to
    // the sink at once, after what was buffered before it.
    void write(std::string_view text);

    // Hands everything buffered to the sink.
    void flush();

private:
    // Formats into scratch_.
    void format(const char* format, std::va_list arguments) __attribute__((format(printf, 2, 0)));

    Sink sink_;
    std::array<char, blockSize> block_{};
    std::size_t used_ = 0;
    std::string scratch_;
};

}  // namespace console
