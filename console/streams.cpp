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

// The white space of the C locale: blank, \t, \n, \v, \f and \r.
constexpr auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
constexpr auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
constexpr auto isSign = [](char c) { return c == '+' || c == '-'; };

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
        const char* const found = std::find_if(first, first + (end_ - start_), stop);
        if (kept != nullptr) {
            kept->append(first, found);
        }
        start_ = static_cast<std::size_t>(found - block_.data());
        if (start_ != end_) {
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
    skipLine(&line);
    return true;
}

void Reader::skipLine(std::string* kept)
{
    if (readUntil([](char c) { return c == '\n'; }, kept)) {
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
    const char* const last = word.data() + word.size();
    const char* const digits = word.data() + (isSign(word.front()) ? 1 : 0);
    if (digits == last || !std::all_of(digits, last, isDigit)) {
        return ReadResult::notANumber;
    }
    // from_chars takes a minus sign, but not a plus; it stores nothing out of range.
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
    // Its magnitude is converted: WebAssembly's strtof rounds some tiny
    // negative numbers wrongly. Not the other forms that from_chars and strtof
    // take: "inf", "nan", "0x1p3".
    const char* const first = word.data() + (isSign(word.front()) ? 1 : 0);
    const char* const last = word.data() + word.size();
    if ((!isDigit(*first) && *first != '.') || word.find_first_of("xX") != std::string::npos) {
        return ReadResult::notANumber;
    }
    float magnitude = 0.0F;
#ifdef __cpp_lib_to_chars
    const auto [end, error] = std::from_chars(first, last, magnitude);
    if (error == std::errc::result_out_of_range) {  // it gives no value then
        magnitude = std::strtof(first, nullptr);    // infinite, 0 or a denormal
    }
#else
    char* end = nullptr;  // WebAssembly's C++ library has no from_chars for floats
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

void Writer::print(std::string_view verticalBar, const char* format, std::va_list arguments)
{
    std::va_list again{};
    va_copy(again, arguments);
    // Only an invalid format fails, and the formats are literals.
    const int length = std::max(std::vsnprintf(nullptr, 0, format, arguments), 0);
    formatted_.resize(static_cast<std::size_t>(length));
    static_cast<void>(std::vsnprintf(formatted_.data(), formatted_.size() + 1, format, again));
    va_end(again);
    std::string_view rest = formatted_;
    for (auto at = rest.find('\xB3'); at != std::string_view::npos; at = rest.find('\xB3')) {
        write(rest.substr(0, at));
        write(verticalBar);
        rest.remove_prefix(at + 1);
    }
    write(rest);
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
    std::string name;  // its letters and digits in upper case: "ibm-437" is "IBM437"
    for (const char c : codeset) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (name == "UTF8" || name == "CP65001") {  // the UTF-8 code page of Windows
        return "\u2502";
    }
    // The code pages whose charts have the vertical bar at 0xB3.
    constexpr std::string_view pages =
        " 437 737 770 771 772 773 774 775 848 850 851 852 855 "
        "856 857 858 860 861 862 863 865 866 869 1125 ";
    for (const std::string_view prefix : {"IBM", "CP", "OEM"}) {
        if (name.starts_with(prefix) &&
            pages.find(" " + name.substr(prefix.size()) + " ") != std::string_view::npos) {
            return "\xB3";
        }
    }
    return "|";
}

}  // namespace console
