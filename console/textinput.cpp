#include "console/textinput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace console {

namespace {

// Text mode: a carriage return is dropped, and Ctrl-Z ends the input.
constexpr char carriageReturn = '\r';
constexpr char endOfFile = '\x1A';

bool isSign(int c)
{
    return c == '+' || c == '-';
}

// The digits of a decimal number as they stream past, however many there
// are: the first significant ones, whether any digit after them is not
// zero, and where the decimal point stands. Digits further out can decide
// how a number rounds only when it lies exactly halfway between two floats,
// and such a midpoint has at most 113 significant digits (the one next to
// the smallest normal float has the most); so the first 120 digits, with a
// non-zero digit after them for all the others, round as the whole number
// does.
class Decimal {
public:
    void addIntegerDigit(char c)
    {
        anyDigit_ = true;
        if (count_ > 0 || c != '0') {
            ++pointAt_;
            keep(c);
        }
    }

    void addFractionDigit(char c)
    {
        anyDigit_ = true;
        if (count_ > 0 || c != '0') {
            keep(c);
        } else {
            --pointAt_;  // a zero between the point and the first significant digit
        }
    }

    bool hasDigits() const { return anyDigit_; }

    // Moves the point by the exponent written after the digits.
    void scale(long long exponent) { pointAt_ += exponent; }

    // The number, rounded once to single precision: strtof rounds correctly,
    // and is given the digits kept, a 1 for any others that are not zero,
    // and the exponent (its decimal point is '.', since no program changes
    // LC_NUMERIC from the C locale). It allocates nothing.
    float toFloat(bool negative) const
    {
        if (count_ == 0) {
            return negative ? -0.0F : 0.0F;
        }
        // Beyond this, 120 digits are infinite or zero in single precision
        // whatever they are, and the exponent stays short.
        constexpr long long farthest = 100'000;
        std::array<char, keptDigits + 16> text{};
        char* next = text.data();
        if (negative) {
            *next++ = '-';
        }
        *next++ = '0';
        *next++ = '.';
        next = std::copy_n(digits_.begin(), count_, next);
        if (beyond_) {
            *next++ = '1';
        }
        *next++ = 'e';
        const long long exponent = std::clamp(pointAt_, -farthest, farthest);
        next = std::to_chars(next, text.data() + text.size() - 1, exponent).ptr;
        *next = '\0';
        return std::strtof(text.data(), nullptr);
    }

private:
    static constexpr std::size_t keptDigits = 120;

    void keep(char c)
    {
        if (count_ < digits_.size()) {
            digits_[count_++] = c;
        } else if (c != '0') {
            beyond_ = true;
        }
    }

    std::array<char, keptDigits> digits_{};
    std::size_t count_ = 0;  // significant digits kept
    bool beyond_ = false;    // a digit after them is not zero
    bool anyDigit_ = false;
    long long pointAt_ = 0;  // the number is 0.d1d2d3... times 10 to this power
};

}  // namespace

// The block is left as it is but for the NUL that ends what was read: every
// byte of it is written before it is read, and filling it here would cost
// every program 64 KiB of memory touched at start-up.
// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
TextInput::TextInput(Source source) : source_(std::move(source))
{
    buffer_[0] = '\0';
}

bool TextInput::refill()
{
    while (!ended_) {
        const std::size_t got = source_(buffer_.data(), blockSize);
        if (got == 0) {
            ended_ = true;
            break;
        }
        start_ = 0;
        end_ = toTextMode(buffer_.data(), got);
        buffer_[end_] = '\0';
        if (end_ > 0) {
            return true;
        }
    }
    start_ = end_ = 0;
    buffer_[0] = '\0';
    return false;
}

std::size_t TextInput::toTextMode(char* block, std::size_t size)
{
    if (const void* end = std::memchr(block, endOfFile, size)) {
        ended_ = true;
        size = static_cast<std::size_t>(static_cast<const char*>(end) - block);
    }
    char* kept = static_cast<char*>(std::memchr(block, carriageReturn, size));
    if (kept == nullptr) {
        return size;  // the usual block: nothing to drop
    }
    for (const char* c = kept; c != block + size; ++c) {
        if (*c != carriageReturn) {
            *kept++ = *c;
        }
    }
    return static_cast<std::size_t>(kept - block);
}

template <typename Accept>
bool TextInput::readWhile(Accept accept)
{
    do {
        const char* const bytes = buffer_.data();
        std::size_t at = start_;
        while (at != end_ && accept(bytes[at])) {
            ++at;
        }
        start_ = at;
        if (at != end_) {
            return true;
        }
    } while (refill());
    return false;
}

template <typename Take>
void TextInput::readDigits(Take take)
{
    readWhile([&](char c) {
        if (!isDigit(c)) {
            return false;
        }
        take(c);
        return true;
    });
}

bool TextInput::skipWhitespace()
{
    return readWhile([](char c) { return isSpace(c); });
}

void TextInput::skipWord()
{
    readWhile([](char c) { return !isSpace(c); });
}

bool TextInput::atWordEnd()
{
    const int c = peek();
    return c == endOfText || isSpace(static_cast<char>(c));
}

bool TextInput::readLine(Line& line)
{
    line.clear();
    if (peek() == endOfText) {
        return false;
    }
    do {
        const char* const first = buffer_.data() + start_;
        const std::size_t buffered = end_ - start_;
        if (const auto* newline = static_cast<const char*>(std::memchr(first, '\n', buffered))) {
            const auto length = static_cast<std::size_t>(newline - first);
            line.append(first, length);
            start_ += length + 1;
            return true;
        }
        line.append(first, buffered);
        start_ = end_;
    } while (refill());
    return true;
}

ReadResult TextInput::readAnyInteger(long long min, long long max, long long& value)
{
    if (!skipWhitespace()) {
        return ReadResult::endOfInput;
    }
    const bool negative = peek() == '-';
    if (isSign(peek())) {
        advance();
    }

    // The magnitude, digit by digit. Past the largest magnitude that a long
    // long holds no digit can bring it back within range, but the number is
    // read to its last digit.
    constexpr auto largest = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    bool anyDigit = false;
    bool tooLarge = false;
    unsigned long long magnitude = 0;
    readDigits([&](char c) {
        anyDigit = true;
        const auto digit = static_cast<unsigned>(c - '0');
        if (magnitude > (largest + 1 - digit) / 10) {
            tooLarge = true;
        } else {
            magnitude = magnitude * 10 + digit;
        }
    });
    if (!anyDigit || !atWordEnd()) {
        skipWord();
        return ReadResult::notANumber;
    }

    // In two's complement the negative numbers reach one further.
    if (tooLarge || magnitude > largest + (negative ? 1 : 0)) {
        return ReadResult::outOfRange;
    }
    const auto number =
        negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
    if (number < min || number > max) {
        return ReadResult::outOfRange;
    }
    value = number;
    return ReadResult::value;
}

// An optional sign, digits with or without a point among them (one digit at
// least), and an optional exponent: 'e' or 'E', an optional sign and digits.
ReadResult TextInput::readFloat(float& value)
{
    if (!skipWhitespace()) {
        return ReadResult::endOfInput;
    }
    const bool negative = peek() == '-';
    if (isSign(peek())) {
        advance();
    }
    Decimal decimal;
    readDigits([&](char c) { decimal.addIntegerDigit(c); });
    if (peek() == '.') {
        advance();
        readDigits([&](char c) { decimal.addFractionDigit(c); });
    }
    bool isNumber = decimal.hasDigits();
    if (isNumber && (peek() == 'e' || peek() == 'E')) {
        advance();
        const bool negativeExponent = peek() == '-';
        if (isSign(peek())) {
            advance();
        }
        // Beyond a billion, an exponent makes any number infinite or zero.
        constexpr long long farthest = 1'000'000'000;
        bool anyExponentDigit = false;
        long long exponent = 0;
        readDigits([&](char c) {
            anyExponentDigit = true;
            exponent = std::min(exponent * 10 + (c - '0'), farthest);
        });
        isNumber = anyExponentDigit;
        decimal.scale(negativeExponent ? -exponent : exponent);
    }
    if (!isNumber || !atWordEnd()) {
        skipWord();
        return ReadResult::notANumber;
    }

    const float number = decimal.toFloat(negative);
    if (std::isinf(number)) {
        return ReadResult::outOfRange;
    }
    value = number;
    return ReadResult::value;
}

void TextInput::skipLine()
{
    readWhile([](char c) { return c != '\n'; });
    if (peek() == '\n') {
        advance();
    }
}

}  // namespace console
