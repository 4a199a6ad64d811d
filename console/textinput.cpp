#include "console/textinput.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

// The white space of the C locale, which a number read skips.
bool isSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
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
        char* kept = block;
        for (const char* c = block; c != block + got; ++c) {
            if (*c == endOfFile) {
                ended_ = true;
                break;
            }
            if (*c != carriageReturn) {
                *kept++ = *c;
            }
        }
        end_ = static_cast<std::size_t>(kept - buffer_.data());
    }
    return end_ - start_ >= count;
}

int TextInput::peek(std::size_t ahead)
{
    if (start_ + ahead >= end_ && !fill(ahead + 1)) {
        return endOfText;
    }
    return static_cast<unsigned char>(buffer_[start_ + ahead]);
}

std::size_t TextInput::digitsAt(std::size_t ahead)
{
    std::size_t count = 0;
    while (isDigit(peek(ahead + count))) {
        ++count;
    }
    return count;
}

void TextInput::skipWhitespace()
{
    while (isSpace(peek())) {
        advance();
    }
}

void TextInput::takeToken(std::size_t length)
{
    token_.assign(buffer_.data() + start_, length);
    advance(length);
}

bool TextInput::readLine(std::string& line)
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
            line.append(first, newline);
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
    if (peek() == endOfText) {
        return ReadResult::endOfInput;
    }
    const std::size_t signLength = isSign(peek()) ? 1 : 0;
    const std::size_t digits = digitsAt(signLength);
    if (digits == 0) {
        return ReadResult::notANumber;
    }
    if (peek() == '+') {
        advance();  // from_chars takes a minus sign only
        takeToken(digits);
    } else {
        takeToken(signLength + digits);
    }

    long long number = 0;
    const auto [end, error] = std::from_chars(token_.data(), token_.data() + token_.size(), number);
    if (error == std::errc::result_out_of_range || number < min || number > max) {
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
        if (digits > 0) {  // an 'e' without digits is not part of the number
            length = exponent + digits;
        }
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
    if (peek() == endOfText) {
        return;
    }
    do {
        const char* const first = buffer_.data() + start_;
        const auto* const newline =
            static_cast<const char*>(std::memchr(first, '\n', end_ - start_));
        if (newline != nullptr) {
            advance(static_cast<std::size_t>(newline - first) + 1);
            return;
        }
        start_ = end_;
    } while (fill(1));
}

}  // namespace console
