// Standard input as the programs read it: in text mode, a whole line or one
// number at a time, from a source of bytes that is read in blocks.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "console/line.h"

namespace console {

// What a number read found.
enum class ReadResult {
    value,       // a number that fits; it has been stored
    notANumber,  // the next word is not a number; it stays unread
    outOfRange,  // a number too large for the field; it has been read
    endOfInput,  // nothing but white space was left
};

class TextInput {
public:
    // Fills the buffer with up to `size` bytes and returns how many it gave;
    // 0 means the end of the input.
    using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

    // The buffer holds at most `bufferLimit` bytes, and never more than a
    // vector can (half the address space on a 32-bit machine). A number that
    // does not fit in it, with the byte after it, exhausts memory as operator
    // new does: the new handler is called, or else std::bad_alloc thrown.
    explicit TextInput(Source source,
                       std::size_t bufferLimit = std::numeric_limits<std::size_t>::max());

    // Reads one line without its newline. A last line without a newline
    // still counts; returns false, leaving `line` empty, when the input
    // ended before any character.
    bool readLine(Line& line);

    // Skips white space, newlines included, then reads the next word as a
    // number: an optional sign and decimal digits, which make a number only
    // when they fill the whole word, up to white space or the end of input
    // ("5abc", "1,000" and "0x10" are not numbers). The number is stored when
    // it lies in min..max. Every digit of a number is read, whatever its
    // length.
    ReadResult readInteger(long long min, long long max, long long& value)
    {
        long long number = 0;
        if (!readShortInteger(number)) {
            return readAnyInteger(min, max, value);
        }
        if (number < min || number > max) {
            return ReadResult::outOfRange;
        }
        value = number;
        return ReadResult::value;
    }

    // Like readInteger, for a decimal number with an optional fraction and
    // exponent ("1.", ".5", "1e2"; not "1e" or "2.5.1"), rounded to single
    // precision (to nearest, ties to even). A number beyond the range of
    // float is out of range; one too small for it becomes 0 or the nearest
    // denormal. "inf", "nan" and hexadecimal text are not numbers.
    ReadResult readFloat(float& value);

    // Drops the rest of the current line, its newline included.
    void skipLine();

private:
    static constexpr int endOfText = -1;

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    // The white space of the C locale, which a number read skips: blank,
    // and tab, line feed, vertical tab, form feed and carriage return.
    static bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    // The usual number, read in one pass: up to 18 digits, which cannot
    // overflow, with their sign, followed by white space, all of it already
    // in the buffer. Gives false, having skipped only white space, for
    // anything else: that is left to readAnyInteger().
    bool readShortInteger(long long& number)
    {
        constexpr std::ptrdiff_t mostDigits = 18;
        const char* const bytes = buffer_.data();
        const char* const end = bytes + end_;
        const char* next = bytes + start_;
        while (next != end && isSpace(*next)) {
            ++next;
        }
        start_ = static_cast<std::size_t>(next - bytes);
        const bool negative = next != end && *next == '-';
        if (next != end && (*next == '-' || *next == '+')) {
            ++next;
        }
        const char* const digits = next;
        const char* const digitsEnd = end - digits > mostDigits ? digits + mostDigits : end;
        long long magnitude = 0;
        while (next != digitsEnd && isDigit(*next)) {
            magnitude = magnitude * 10 + (*next - '0');
            ++next;
        }
        if (next == digits || next == end || !isSpace(*next)) {
            return false;
        }
        start_ = static_cast<std::size_t>(next - bytes);
        number = negative ? -magnitude : magnitude;
        return true;
    }

    // Whether `word` is a decimal number as a float read takes it.
    static bool isDecimal(std::string_view word);

    // Any other number, of any length, or the notANumber and endOfInput
    // results.
    ReadResult readAnyInteger(long long min, long long max, long long& value);

    // The byte at the read position, or endOfText.
    int peek()
    {
        if (start_ < end_ || fill(1)) {
            return static_cast<unsigned char>(buffer_[start_]);
        }
        return endOfText;
    }
    void advance(std::size_t count = 1) { start_ += count; }
    // Both give false when they reach the end of input.
    bool skipWhitespace();
    // Reads bytes for as long as `accept` takes them; the first byte it
    // refuses stays unread.
    template <typename Accept>
    bool readWhile(Accept accept);
    // The word at the read position: its bytes up to white space or the
    // end of input, all buffered but still unread. The view holds until
    // the next read.
    std::string_view peekWord();
    // Drops the carriage returns of a block just read, and what follows a
    // Ctrl-Z; gives the new length of the block.
    std::size_t toTextMode(char* block, std::size_t size);
    // Reads more from the source until `count` unread bytes are buffered;
    // false when the input ends first.
    bool fill(std::size_t count);
    // The buffer's next size, when it is full.
    std::size_t grownSize() const;

    Source source_;
    std::size_t bufferLimit_;  // the most bytes that buffer_ may hold
    std::vector<char> buffer_;
    std::size_t start_ = 0;  // first unread byte in buffer_
    std::size_t end_ = 0;    // one past the last buffered byte
    bool ended_ = false;     // the source has given its last byte
    std::string token_;      // a copy of the number being converted
};

}  // namespace console
