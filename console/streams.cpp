// The reader, the writer, and the vertical bar of each character set.
#include "console/streams.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace console {

namespace {

// The white space of the C locale: blank, and tab, line feed, vertical tab,
// form feed and carriage return.
bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isNewline(char c)
{
    return c == '\n';
}

bool isSign(char c)
{
    return c == '+' || c == '-';
}

}  // namespace

bool Reader::fill()
{
    while (start_ == end_ && !ended_) {
        char* const first = block_.data();
        const std::size_t size = source_(first, block_.size());
        // Text mode: Ctrl-Z ends the input, and a carriage return is dropped.
        char* const last = std::find(first, first + size, '\x1A');
        ended_ = size == 0 || last != first + size;
        start_ = 0;
        end_ = static_cast<std::size_t>(std::remove(first, last, '\r') - first);
    }
    return start_ != end_;
}

template <typename Stop>
bool Reader::readUntil(Stop stop, std::string* kept)
{
    while (fill()) {
        const char* const first = block_.data() + start_;
        const char* const last = block_.data() + end_;
        const char* const found = std::find_if(first, last, stop);
        if (kept != nullptr) {
            kept->append(first, found);
        }
        start_ = static_cast<std::size_t>(found - block_.data());
        if (found != last) {
            return true;
        }
    }
    return false;
}

bool Reader::readLine(std::string& line)
{
    line.clear();
    if (!fill()) {
        return false;
    }
    if (readUntil(isNewline, &line)) {
        ++start_;
    }
    return true;
}

void Reader::skipLine()
{
    if (readUntil(isNewline, nullptr)) {
        ++start_;
    }
}

const std::string& Reader::readWord()
{
    word_.clear();
    if (readUntil([](char c) { return !isSpace(c); }, nullptr)) {
        readUntil(isSpace, &word_);
    }
    return word_;
}

ReadResult Reader::readNumber(long long& number)
{
    const std::string& word = readWord();
    if (word.empty()) {
        return ReadResult::endOfInput;
    }
    const char* const digits = word.data() + (isSign(word.front()) ? 1 : 0);
    const char* const last = word.data() + word.size();
    if (digits == last || !std::all_of(digits, last, isDigit)) {
        return ReadResult::notANumber;
    }
    // from_chars takes a minus sign, but not a plus; it stores no value out
    // of range.
    const char* const first = word.data() + (word.front() == '+' ? 1 : 0);
    const auto error = std::from_chars(first, last, number).ec;
    return error == std::errc{} ? ReadResult::value : ReadResult::outOfRange;
}

ReadResult Reader::readNumber(float& number)
{
    const std::string& word = readWord();
    if (word.empty()) {
        return ReadResult::endOfInput;
    }
    // Digits with a point among them or not, and an exponent: the other
    // forms that from_chars and strtof take ("inf", "0x1p3") are left out.
    const char* const first = word.data() + (isSign(word.front()) ? 1 : 0);
    const char* const last = word.data() + word.size();
    if (first == last || (!isDigit(*first) && *first != '.') ||
        std::find_if_not(first, last, [](char c) {
            return isDigit(c) || c == '.' || c == 'e' || c == 'E' || isSign(c);
        }) != last) {
        return ReadResult::notANumber;
    }
    // The magnitude is converted, and the sign put on it: the strtof of
    // WebAssembly's C library rounds some tiny negative numbers wrongly.
    float magnitude = 0.0F;
#ifdef __cpp_lib_to_chars
    const auto [end, error] = std::from_chars(first, last, magnitude);
    if (error == std::errc::result_out_of_range) {
        // from_chars gives no value beyond the range of float: strtof tells
        // infinity from 0 or the nearest denormal.
        magnitude = std::strtof(first, nullptr);
    }
#else
    // WebAssembly's C++ library has no from_chars for floats.
    char* end = nullptr;
    magnitude = std::strtof(first, &end);
#endif
    if (end != last) {
        return ReadResult::notANumber;
    }
    if (std::isinf(magnitude)) {
        return ReadResult::outOfRange;
    }
    number = word.front() == '-' ? -magnitude : magnitude;
    return ReadResult::value;
}

void Writer::print(const char* format, ...)
{
    std::va_list arguments{};
    va_start(arguments, format);
    vprint(format, arguments);
    va_end(arguments);
}

void Writer::vprint(const char* format, std::va_list arguments)
{
    write(formatted(format, arguments));
}

void Writer::vprintWithBars(std::string_view verticalBar, const char* format,
                            std::va_list arguments)
{
    std::string_view rest = formatted(format, arguments);
    for (auto at = rest.find('\xB3'); at != std::string_view::npos; at = rest.find('\xB3')) {
        write(rest.substr(0, at));
        write(verticalBar);
        rest.remove_prefix(at + 1);
    }
    write(rest);
}

const std::string& Writer::formatted(const char* format, std::va_list arguments)
{
    std::va_list again{};
    va_copy(again, arguments);
    // Only an invalid format fails, and the formats are literals.
    const int length = std::max(std::vsnprintf(nullptr, 0, format, arguments), 0);
    scratch_.resize(static_cast<std::size_t>(length));
    static_cast<void>(std::vsnprintf(scratch_.data(), scratch_.size() + 1, format, again));
    va_end(again);
    return scratch_;
}

void Writer::write(std::string_view text)
{
    if (text.size() > block_.size() - used_) {
        flush();
        if (text.size() > block_.size()) {
            sink_(text.data(), text.size());
            return;
        }
    }
    std::memcpy(block_.data() + used_, text.data(), text.size());
    used_ += text.size();
}

void Writer::flush()
{
    if (used_ > 0) {
        sink_(block_.data(), used_);
        used_ = 0;
    }
}

std::string_view verticalBarFor(std::string_view codeset)
{
    // Its letters and digits in upper case: "ibm-437" and "IBM437" alike.
    std::string name;
    for (const char c : codeset) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (name == "UTF8" || name == "CP65001") {  // 65001: the UTF-8 code page of Windows
        return "\u2502";
    }
    // The code pages whose charts keep the bar of code page 437 at 0xB3.
    constexpr int barAtB3[] = {437, 737, 770, 771, 772, 773, 774, 775, 848, 850, 851, 852,
                               855, 856, 857, 858, 860, 861, 862, 863, 865, 866, 869, 1125};
    for (const std::string_view prefix : {"IBM", "CP", "OEM"}) {
        int page = 0;
        if (name.starts_with(prefix) &&
            std::from_chars(name.data() + prefix.size(), name.data() + name.size(), page).ptr ==
                name.data() + name.size() &&
            std::ranges::find(barAtB3, page) != std::end(barAtB3)) {
            return "\xB3";
        }
    }
    return "|";
}

}  // namespace console
