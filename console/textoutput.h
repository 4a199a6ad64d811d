// Standard output as the programs write it: formatted text gathered in a
// buffer and handed to a sink in blocks.
#pragma once

#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace console {

class TextOutput {
public:
    // Writes all of the bytes given. A sink that cannot write them does not
    // return: nothing written afterwards could reach the reader.
    using Sink = std::function<void(const char* bytes, std::size_t size)>;

    explicit TextOutput(Sink sink);

    // Formats like vprintf and adds the text to the buffer.
    void vprint(const char* format, std::va_list arguments) __attribute__((format(printf, 2, 0)));

    // Like vprint, then writes each byte 0xB3 of the result as `verticalBar`.
    void vprintWithBars(std::string_view verticalBar, const char* format, std::va_list arguments)
        __attribute__((format(printf, 3, 0)));

    // Adds the text to the buffer as it is.
    void write(std::string_view text)
    {
        // Larger than a block, or than the room left in this one; asked in
        // this order, the second subtraction cannot wrap around.
        if (text.size() > block_.size() || used_ > block_.size() - text.size()) {
            writePastBlock(text);
            return;
        }
        std::memcpy(block_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }

    // Hands everything buffered to the sink.
    void flush();

    static constexpr std::size_t blockSize = std::size_t{64} * 1024;

private:
    // Flushes the block, then keeps the text or, when it is larger than a
    // block, hands it on at once.
    void writePastBlock(std::string_view text);

    // Formats into scratch_.
    void format(const char* format, std::va_list arguments) __attribute__((format(printf, 2, 0)));

    Sink sink_;
    std::array<char, blockSize> block_;  // only the first used_ bytes are ever read
    std::size_t used_ = 0;
    std::string scratch_;
};

}  // namespace console
