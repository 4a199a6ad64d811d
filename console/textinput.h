// Standard input as the programs read it: in text mode, a whole line or one
// number at a time, from a source of bytes that is read in blocks.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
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

    explicit TextInput(Source source);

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
    ReadResult readInteger(long long min, long long max, long long& value);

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

    // The byte `ahead` places past the read position, or endOfText.
    int peek(std::size_t ahead = 0)
    {
        if (start_ + ahead < end_) {
            return static_cast<unsigned char>(buffer_[start_ + ahead]);
        }
        return peekBeyondBuffer(ahead);
    }
    int peekBeyondBuffer(std::size_t ahead);
    void advance(std::size_t count = 1) { start_ += count; }
    void skipWhitespace();
    // Reads bytes for as long as `accept` takes them; the first byte it
    // refuses stays unread.
    template <typename Accept>
    void readWhile(Accept accept);
    // How many decimal digits follow, starting `ahead` places on; each is
    // handed to `digit` in turn. They stay unread.
    template <typename Digit>
    std::size_t digitsAt(std::size_t ahead, Digit digit);
    std::size_t digitsAt(std::size_t ahead);
    // Whether the word being looked at ends `ahead` places on.
    bool wordEndsAt(std::size_t ahead);
    // Reads the next `length` bytes into token_.
    void takeToken(std::size_t length);
    // Drops the carriage returns of a block just read, and what follows a
    // Ctrl-Z; gives the new length of the block.
    std::size_t toTextMode(char* block, std::size_t size);
    // Reads more from the source until `count` unread bytes are buffered;
    // false when the input ends first.
    bool fill(std::size_t count);

    Source source_;
    std::vector<char> buffer_;
    std::size_t start_ = 0;  // first unread byte in buffer_
    std::size_t end_ = 0;    // one past the last buffered byte
    bool ended_ = false;     // the source has given its last byte
    std::string token_;      // the text of the number being read
};

}  // namespace console
