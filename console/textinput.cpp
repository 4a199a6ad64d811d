// The text-mode reader: blocks, lines, words and the numbers in them.
#include "console/textinput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

namespace console {

namespace {

// Text mode: a carriage return is dropped, and Ctrl-Z ends the input.
constexpr char carriageReturn = '\r';
constexpr char endOfFile = '\x1A';

// The white space of the C locale: blank, and tab, line feed, vertical tab,
// form feed and carriage return.
bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isSign(char c)
{
    return c == '+' || c == '-';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number of decimal digits in `text` from `at` on.
std::size_t digitsAt(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end - at;
}

// The magnitude of a decimal number, which `first` to `last` hold without
// a sign, rounded once to single precision; infinity beyond the range of
// float. `order` tells a number below 1 (0 or less) from one above.
float magnitudeOf(const char* first, [[maybe_unused]] const char* last,
                  [[maybe_unused]] long long order)
{
#ifdef __cpp_lib_to_chars
    float magnitude = 0.0F;
    if (std::from_chars(first, last, magnitude).ec == std::errc::result_out_of_range) {
        // No value is given for a number too large or too small for float.
        return order > 0 ? std::numeric_limits<float>::infinity() : 0.0F;
    }
    return magnitude;
#else
    // The C++ library of the WebAssembly build has no from_chars for floats:
    // strtof reads up to the white space or the NUL after the word. It is
    // given no sign, since it rounds some tiny negative numbers wrongly there.
    return std::strtof(first, nullptr);
#endif
}

// The first newline of the bytes from `first` to `last`, or `last`.
const char* newline(const char* first, const char* last)
{
    const void* const found = std::memchr(first, '\n', static_cast<std::size_t>(last - first));
    return found != nullptr ? static_cast<const char*>(found) : last;
}

// Whether `text` is an integer, an optional sign and decimal digits, and
// its value when it fits a long long.
ReadResult integerIn(std::string_view text, long long& value)
{
    const char* first = text.data();
    const char* const last = first + text.size();
    // from_chars takes a minus sign, but not a plus.
    if (text.starts_with('+')) {
        if (text.size() == 1 || !isDigit(text[1])) {
            return ReadResult::notANumber;
        }
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, value);
    if (end != last || error == std::errc::invalid_argument) {
        return ReadResult::notANumber;
    }
    return error == std::errc{} ? ReadResult::value : ReadResult::outOfRange;
}

}  // namespace

TextInput::TextInput(Source source) : source_(std::move(source)) {}

bool TextInput::refill()
{
    while (!ended_) {
        std::size_t size = source_(block_.data(), block_.size());
        if (size == 0) {
            ended_ = true;
            break;
        }
        if (const void* end = std::memchr(block_.data(), endOfFile, size)) {
            ended_ = true;
            size = static_cast<std::size_t>(static_cast<const char*>(end) - block_.data());
        }
        if (std::memchr(block_.data(), carriageReturn, size) != nullptr) {
            // NOLINTNEXTLINE(readability-qualified-auto): an iterator, a pointer or not
            const auto kept = std::remove(
                block_.begin(), block_.begin() + static_cast<std::ptrdiff_t>(size), carriageReturn);
            size = static_cast<std::size_t>(kept - block_.begin());
        }
        start_ = 0;
        end_ = size;
        if (end_ > 0) {
            return true;
        }
    }
    start_ = end_ = 0;
    return false;
}

template <typename Find>
bool TextInput::readUntil(Find find, Line* kept)
{
    do {
        const char* const first = block_.data() + start_;
        const char* const found = find(first, block_.data() + end_);
        if (kept != nullptr) {
            kept->append(first, static_cast<std::size_t>(found - first));
        }
        start_ = static_cast<std::size_t>(found - block_.data());
        if (start_ != end_) {
            return true;
        }
    } while (refill());
    return false;
}

bool TextInput::readLine(Line& line)
{
    line.clear();
    if (start_ == end_ && !refill()) {
        return false;
    }
    if (readUntil(newline, &line)) {
        ++start_;  // the newline
    }
    return true;
}

void TextInput::skipLine()
{
    if (readUntil(newline, nullptr)) {
        ++start_;
    }
}

std::string_view TextInput::readWord()
{
    const auto space = [](const char* first, const char* last) {
        return std::find_if(first, last, isSpace);
    };
    if (!readUntil([](const char* first,
                      const char* last) { return std::find_if_not(first, last, isSpace); },
                   nullptr)) {
        return {};
    }
    // The usual word lies in the block, with white space after it.
    const char* const first = block_.data() + start_;
    if (const char* const end = space(first, block_.data() + end_); end != block_.data() + end_) {
        start_ = static_cast<std::size_t>(end - block_.data());
        return {first, static_cast<std::size_t>(end - first)};
    }
    word_.clear();
    readUntil(space, &word_);
    return word_;
}

ReadResult TextInput::readInteger(long long min, long long max, long long& value)
{
    const std::string_view word = readWord();
    if (word.empty()) {
        return ReadResult::endOfInput;
    }
    long long number = 0;
    const ReadResult result = integerIn(word, number);
    if (result != ReadResult::value) {
        return result;
    }
    if (number < min || number > max) {
        return ReadResult::outOfRange;
    }
    value = number;
    return ReadResult::value;
}

ReadResult TextInput::readFloat(float& value)
{
    const std::string_view word = readWord();
    if (word.empty()) {
        return ReadResult::endOfInput;
    }
    const bool negative = word.front() == '-';
    const std::string_view number = word.substr(isSign(word.front()) ? 1 : 0);

    // The digits, with or without a point among them, then the exponent.
    const std::size_t point = digitsAt(number, 0);  // the integer digits end there
    const bool hasPoint = point < number.size() && number[point] == '.';
    const std::size_t fractionDigits = hasPoint ? digitsAt(number, point + 1) : 0;
    if (point + fractionDigits == 0) {
        return ReadResult::notANumber;
    }
    const std::size_t exponentAt = point + (hasPoint ? 1 + fractionDigits : 0);
    // An exponent beyond a billion billion makes the number of any word that
    // memory holds infinite or 0.
    constexpr long long farthest = 1'000'000'000'000'000'000;
    long long exponent = 0;
    if (exponentAt < number.size()) {
        if (number[exponentAt] != 'e' && number[exponentAt] != 'E') {
            return ReadResult::notANumber;
        }
        const std::string_view written = number.substr(exponentAt + 1);
        switch (integerIn(written, exponent)) {
        case ReadResult::value:
            exponent = std::clamp(exponent, -farthest, farthest);
            break;
        case ReadResult::outOfRange:
            exponent = written.front() == '-' ? -farthest : farthest;
            break;
        default:
            return ReadResult::notANumber;
        }
    }

    // The power of ten just above the number: its first significant digit
    // stands for 10^(order - 1).
    float magnitude = 0.0F;
    if (const std::size_t first = number.find_first_not_of("0."); first < exponentAt) {
        const long long order = (first < point ? static_cast<long long>(point - first)
                                               : 1 - static_cast<long long>(first - point)) +
                                exponent;
        magnitude = magnitudeOf(number.data(), number.data() + number.size(), order);
    }
    if (std::isinf(magnitude)) {
        return ReadResult::outOfRange;
    }
    value = negative ? -magnitude : magnitude;
    return ReadResult::value;
}

}  // namespace console
