// Standard input as the programs read it: in text mode, a whole line or one
// number at a time, from a source of bytes that is read in blocks.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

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

    static constexpr std::size_t blockSize = std::size_t{64} * 1024;

    explicit TextInput(Source source);

    // Reads one line without its newline. A last line without a newline
    // still counts; returns false, leaving `line` empty, when the input
    // ended before any character.
    bool readLine(Line& line);

    // Drops the rest of the current line, its newline included.
    void skipLine();

    // Skips white space, newlines included, then reads the next word, up to
    // white space or the end of input, whatever its length, and takes it as
    // a number: an optional sign and decimal digits, and nothing else
    // ("5abc", "1,000" and "0x10" are not numbers). The number is stored
    // when it lies in min..max.
    ReadResult readInteger(long long min, long long max, long long& value);

    // Like readInteger, for a decimal number with an optional fraction and
    // exponent ("1.", ".5", "1e2"; not "1e" or "2.5.1"), rounded once to
    // single precision (to nearest, ties to even), however many digits it
    // has. A number beyond the range of float is out of range; one too small
    // for it becomes 0 or the nearest denormal. "inf", "nan" and hexadecimal
    // text are not numbers.
    ReadResult readFloat(float& value);

private:
    // Reads bytes up to the first that `find` finds, adding them to `kept`
    // when it is given; the byte found stays unread. `find` is given the
    // unread bytes of a block, and gives the place of that byte in them, or
    // their end. Gives false when the input ends first.
    template <typename Find>
    bool readUntil(Find find, Line* kept);
    // Skips white space, then reads the next word: the word, in the block
    // or in word_, followed by white space or a NUL; empty when only white
    // space was left.
    std::string_view readWord();
    // Reads the next block from the source once every byte of the last has
    // been read, in text mode; false at the end of input.
    bool refill();

    Source source_;
    std::array<char, blockSize> block_{};
    std::size_t start_ = 0;  // first unread byte in block_
    std::size_t end_ = 0;    // one past the last byte read
    bool ended_ = false;     // the source has given its last byte
    Line word_;              // a word that did not lie in one block
};

}  // namespace console
