// Standard input as the programs read it: in text mode, a whole line or one
// number at a time, from a source of bytes that is read in blocks.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "console/line.h"

namespace console {

// What a number read found.
enum class ReadResult {
    value,       // a number that fits; it has been stored
    notANumber,  // the next word is not a number; it has been read
    outOfRange,  // a number too large or too small for the field; it has been read
    endOfInput,  // nothing but white space was left
};

class TextInput {
public:
    // Fills the buffer with up to `size` bytes and returns how many it gave;
    // 0 means the end of the input.
    using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

    // The source is read a block at a time, into one buffer that never
    // grows: a number is read as its bytes stream past, however long it is,
    // and a line is gathered in the Line it is read into.
    static constexpr std::size_t blockSize = std::size_t{64} * 1024;

    explicit TextInput(Source source);

    // Reads one line without its newline. A last line without a newline
    // still counts; returns false, leaving `line` empty, when the input
    // ended before any character.
    bool readLine(Line& line);

    // Skips white space, newlines included, then reads the next word as a
    // number: an optional sign and decimal digits, which make a number only
    // when they fill the whole word, up to white space or the end of input
    // ("5abc", "1,000" and "0x10" are not numbers). The number is stored when
    // it lies in min..max. The word is read to its end in every case but the
    // end of input, whatever its length.
    ReadResult readInteger(long long min, long long max, long long& value)
    {
        long long number = 0;
        if (!readUsualInteger(number)) {
            return readAnyInteger(min, max, value);
        }
        if (number < min || number > max) {
            return ReadResult::outOfRange;
        }
        value = number;
        return ReadResult::value;
    }

    // Like readInteger, for a decimal number with an optional fraction and
    // exponent ("1.", ".5", "1e2"; not "1e" or "2.5.1"), rounded once to
    // single precision (to nearest, ties to even), however many digits it
    // has. A number beyond the range of float is out of range; one too small
    // for it becomes 0 or the nearest denormal. "inf", "nan" and hexadecimal
    // text are not numbers.
    ReadResult readFloat(float& value);

    // Drops the rest of the current line, its newline included.
    void skipLine();

private:
    static constexpr int endOfText = -1;

    // The white space of the C locale, which a number read skips: blank,
    // and tab, line feed, vertical tab, form feed and carriage return.
    static bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // The usual number, read in one pass over the block at hand: up to 18
    // digits, which cannot overflow, with their sign and the white space
    // before them, and followed by white space. Gives false, having skipped
    // only the white space before it, for anything else, which is left to
    // readAnyInteger(): a longer number, one that is not a number, or one
    // that the end of the block cuts short. The NUL after the bytes read
    // stops both loops, since it is neither white space nor a digit.
    bool readUsualInteger(long long& number)
    {
        constexpr std::ptrdiff_t mostDigits = 18;
        const char* const bytes = buffer_.data();
        const char* word = bytes + start_;
        while (isSpace(*word)) {
            ++word;
        }
        const char* next = word;
        const bool negative = *next == '-';
        if (*next == '-' || *next == '+') {
            ++next;
        }
        const char* const digits = next;
        unsigned long long magnitude = 0;
        while (isDigit(*next)) {
            magnitude = magnitude * 10 + static_cast<unsigned>(*next - '0');
            ++next;
        }
        const std::ptrdiff_t digitCount = next - digits;
        if (digitCount == 0 || digitCount > mostDigits || !isSpace(*next)) {
            start_ = static_cast<std::size_t>(word - bytes);
            return false;
        }
        start_ = static_cast<std::size_t>(next - bytes);
        const auto signedMagnitude = static_cast<long long>(magnitude);
        number = negative ? -signedMagnitude : signedMagnitude;
        return true;
    }

    // Any other number, of any length, or the notANumber and endOfInput
    // results.
    ReadResult readAnyInteger(long long min, long long max, long long& value);

    // The byte at the read position, or endOfText.
    int peek()
    {
        if (start_ < end_ || refill()) {
            return static_cast<unsigned char>(buffer_[start_]);
        }
        return endOfText;
    }
    void advance() { ++start_; }
    // Whether the read position is at the end of a word: at white space or
    // at the end of input.
    bool atWordEnd();
    // Reads bytes for as long as `accept` takes them; the first byte it
    // refuses stays unread. Gives false when it reaches the end of input.
    template <typename Accept>
    bool readWhile(Accept accept);
    // Reads the digits at the read position, handing each to `take`.
    template <typename Take>
    void readDigits(Take take);
    bool skipWhitespace();
    void skipWord();
    // Drops the carriage returns of a block just read, and what follows a
    // Ctrl-Z; gives the new length of the block.
    std::size_t toTextMode(char* block, std::size_t size);
    // Reads the next block from the source once every buffered byte has
    // been read; false at the end of input.
    bool refill();

    Source source_;
    std::array<char, blockSize + 1> buffer_;  // a block, and a NUL after the bytes read
    std::size_t start_ = 0;                   // first unread byte in buffer_
    std::size_t end_ = 0;                     // one past the last byte read
    bool ended_ = false;                      // the source has given its last byte
};

}  // namespace console
