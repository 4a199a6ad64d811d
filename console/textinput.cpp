#include "console/textinput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "console/memory.h"

namespace console {

namespace {

constexpr std::size_t blockSize = std::size_t{64} * 1024;

// Text mode: a carriage return is dropped, and Ctrl-Z ends the input.
constexpr char carriageReturn = '\r';
constexpr char endOfFile = '\x1A';

bool isSign(int c)
{
    return c == '+' || c == '-';
}

// A buffer that may grow no more leaves memory exhausted, however much the
// new handler frees.
[[noreturn]] void exhaustMemory()
{
    memoryRanOut();
    throwBadAlloc();
}

}  // namespace

TextInput::TextInput(Source source, std::size_t bufferLimit)
    : source_(std::move(source)), bufferLimit_(bufferLimit)
{
}

// Its first block, then twice its size, up to its limit. A buffer full at
// its limit leaves memory exhausted. The limit is never above the vector's
// max_size(), past which it would throw std::length_error, which the new
// handler never sees.
std::size_t TextInput::grownSize() const
{
    const std::size_t limit = std::min(bufferLimit_, buffer_.max_size());
    const std::size_t size = buffer_.size();
    if (size >= limit) {
        exhaustMemory();
    }
    if (size == 0) {
        return std::min(blockSize, limit);
    }
    return size < limit / 2 ? 2 * size : limit;
}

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
        // The buffer grows only when a word longer than it fills it, so that
        // memory stays the same however long the input is.
        if (end_ == buffer_.size()) {
            buffer_.resize(grownSize());
        }

        char* const block = buffer_.data() + end_;
        const std::size_t got = source_(block, buffer_.size() - end_);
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

template <typename Accept>
bool TextInput::readWhile(Accept accept)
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
            return true;
        }
    } while (fill(1));
    return false;
}

bool TextInput::skipWhitespace()
{
    return readWhile([](char c) { return isSpace(c); });
}

// Whether `word` is a decimal number as a float read takes it: an optional
// sign, digits with or without a point among them (one digit at least), and
// an optional exponent: 'e' or 'E', an optional sign and digits.
bool TextInput::isDecimal(std::string_view word)
{
    std::size_t at = 0;
    const auto skipSign = [&] {
        if (at < word.size() && isSign(word[at])) {
            ++at;
        }
    };
    const auto skipDigits = [&] {
        const std::size_t first = at;
        while (at < word.size() && isDigit(word[at])) {
            ++at;
        }
        return at - first;
    };

    skipSign();
    std::size_t mantissaDigits = skipDigits();
    if (at < word.size() && word[at] == '.') {
        ++at;
        mantissaDigits += skipDigits();
    }
    if (mantissaDigits == 0) {
        return false;
    }
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        ++at;
        skipSign();
        if (skipDigits() == 0) {
            return false;
        }
    }
    return at == word.size();
}

std::string_view TextInput::peekWord()
{
    std::size_t length = 0;
    do {
        const char* const word = buffer_.data() + start_;
        const std::size_t buffered = end_ - start_;
        while (length < buffered && !isSpace(word[length])) {
            ++length;
        }
        if (length < buffered) {
            break;
        }
    } while (fill(length + 1));
    return {buffer_.data() + start_, length};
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

ReadResult TextInput::readAnyInteger(long long min, long long max, long long& value)
{
    if (!skipWhitespace()) {
        return ReadResult::endOfInput;
    }
    const std::string_view word = peekWord();
    std::string_view digits = word;
    const bool negative = digits.front() == '-';
    if (isSign(digits.front())) {
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return ReadResult::notANumber;
    }

    // The magnitude, digit by digit. Past beyondLongLong no digit can bring
    // it back within range, but the number is read to its last digit.
    constexpr auto longest = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    constexpr auto beyondLongLong = (longest + 1) / 10;
    unsigned long long magnitude = 0;
    bool tooLarge = false;
    for (const char c : digits) {
        if (!isDigit(c)) {
            return ReadResult::notANumber;
        }
        if (magnitude > beyondLongLong) {
            tooLarge = true;
        } else {
            magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        }
    }
    advance(word.size());

    // In two's complement the negative numbers reach one further.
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
    if (!skipWhitespace()) {
        return ReadResult::endOfInput;
    }
    const std::string_view word = peekWord();
    if (!isDecimal(word)) {
        return ReadResult::notANumber;
    }
    token_.assign(word);
    advance(word.size());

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
