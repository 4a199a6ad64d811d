#include "console/textinput.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace console {

namespace {

constexpr std::size_t blockSize = 64 * 1024;

// Text mode: a carriage return is dropped, and Ctrl-Z ends the input.
constexpr char carriageReturn = '\r';
constexpr char endOfFile = '\x1A';

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}
bool isSign(int c)
{
    return c == '+' || c == '-';
}

// The white space of the C locale, which a number read skips: blank, and
// tab, line feed, vertical tab, form feed and carriage return.
bool isSpace(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

TextInput::TextInput(Source source) : source_(std::move(source)) {}

bool TextInput::fill(std::size_t count)
{
    while (end_ - start_ < count && !ended_) {
        // Keep the unread bytes together at the front, so that a number
        // being looked at always lies in one piece.
        if (start_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
            end_ -= start_;
            start_ = 0;
        }
        if (buffer_.size() < end_ + blockSize) {
            buffer_.resize(end_ + blockSize);
        }

        char* const block = buffer_.data() + end_;
        const std::size_t got = source_(block, blockSize);
        if (got == 0) {
            ended_ = true;
            break;
        }
        end_ += toTextMode(block, got);
    }
    return end_ - start_ >= count;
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

int TextInput::peekBeyondBuffer(std::size_t ahead)
{
    if (!fill(ahead + 1)) {
        return endOfText;
    }
    return static_cast<unsigned char>(buffer_[start_ + ahead]);
}

template <typename Digit>
std::size_t TextInput::digitsAt(std::size_t ahead, Digit digit)
{
    std::size_t count = 0;
    for (;;) {
        const char* const bytes = buffer_.data();
        std::size_t at = start_ + ahead + count;
        while (at < end_ && isDigit(bytes[at])) {
            digit(bytes[at]);
            ++at;
        }
        count = at - start_ - ahead;
        if (at < end_ || !fill(ahead + count + 1)) {
            return count;
        }
    }
}

std::size_t TextInput::digitsAt(std::size_t ahead)
{
    return digitsAt(ahead, [](char) {});
}

bool TextInput::wordEndsAt(std::size_t ahead)
{
    const int next = peek(ahead);
    return next == endOfText || isSpace(next);
}

template <typename Accept>
void TextInput::readWhile(Accept accept)
{
    do {
        const char* const bytes = buffer_.data();
        const std::size_t end = end_;
        std::size_t at = start_;
        while (at != end && accept(bytes[at])) {
            ++at;
        }
        start_ = at;
        if (at != end) {
            return;
        }
    } while (fill(1));
}

void TextInput::skipWhitespace()
{
    readWhile([](char c) { return isSpace(c); });
}

void TextInput::takeToken(std::size_t length)
{
    token_.assign(buffer_.data() + start_, length);
    advance(length);
}

bool TextInput::readLine(Line& line)
{
    line.clear();
    if (peek() == endOfText) {
        return false;
    }
    do {
        const char* const first = buffer_.data() + start_;
        const auto* const newline =
            static_cast<const char*>(std::memchr(first, '\n', end_ - start_));
        if (newline != nullptr) {
            line.append(first, static_cast<std::size_t>(newline - first));
            advance(static_cast<std::size_t>(newline - first) + 1);
            return true;
        }
        line.append(first, end_ - start_);
        start_ = end_;
    } while (fill(1));
    return true;
}

ReadResult TextInput::readInteger(long long min, long long max, long long& value)
{
    skipWhitespace();
    const int first = peek();
    if (first == endOfText) {
        return ReadResult::endOfInput;
    }
    const std::size_t signLength = isSign(first) ? 1 : 0;

    // The magnitude, digit by digit. Past beyondLongLong no digit can bring
    // it back within range, but the number is read to its last digit.
    constexpr auto longest = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    constexpr auto beyondLongLong = (longest + 1) / 10;
    unsigned long long magnitude = 0;
    bool tooLarge = false;
    const std::size_t digits = digitsAt(signLength, [&](char c) {
        if (magnitude > beyondLongLong) {
            tooLarge = true;
        } else {
            magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        }
    });
    const std::size_t length = signLength + digits;
    if (digits == 0 || !wordEndsAt(length)) {
        return ReadResult::notANumber;
    }
    advance(length);

    // In two's complement the negative numbers reach one further.
    const bool negative = first == '-';
    if (tooLarge || magnitude > longest + (negative ? 1 : 0)) {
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

ReadResult TextInput::readFloat(float& value)
{
    skipWhitespace();
    if (peek() == endOfText) {
        return ReadResult::endOfInput;
    }
    std::size_t length = isSign(peek()) ? 1 : 0;
    const std::size_t whole = digitsAt(length);
    length += whole;
    if (peek(length) == '.') {
        const std::size_t fraction = digitsAt(length + 1);
        if (whole + fraction == 0) {
            return ReadResult::notANumber;  // a point with no digit on either side
        }
        length += 1 + fraction;
    } else if (whole == 0) {
        return ReadResult::notANumber;
    }
    if (peek(length) == 'e' || peek(length) == 'E') {
        std::size_t exponent = length + 1;
        if (isSign(peek(exponent))) {
            ++exponent;
        }
        const std::size_t digits = digitsAt(exponent);
        if (digits == 0) {
            return ReadResult::notANumber;  // an exponent without digits
        }
        length = exponent + digits;
    }
    if (!wordEndsAt(length)) {
        return ReadResult::notANumber;
    }
    takeToken(length);

    // strtof rounds correctly; the decimal point is '.', since no program
    // changes LC_NUMERIC from the C locale.
    const float number = std::strtof(token_.c_str(), nullptr);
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
