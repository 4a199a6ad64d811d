// Feeds arbitrary bytes to the text-mode reader, in blocks of arbitrary
// sizes, and checks what it gives:
//   - read as lines, the input comes back whole;
//   - read as numbers, each word gives what a conversion of the whole word
//     gives (std::from_chars for integers, and for decimals the C library's
//     strtof, where the reader uses from_chars), however long the word;
//   - read through an arbitrary sequence of reads, no line holds a newline
//     or a carriage return, and no float is infinite or NaN.
// The input can be made far longer than the fuzzer's own inputs, by
// repeating it and by stretching one of its bytes into a long run, so that
// words and lines cross many blocks of the reader.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/streams.h"

namespace {

using console::ReadResult;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The input as text mode gives it: no carriage return, nothing from Ctrl-Z on.
std::string inTextMode(const std::string& input)
{
    std::string text = input.substr(0, input.find('\x1A'));
    std::erase(text, '\r');
    return text;
}

constexpr std::string_view whiteSpace = " \t\n\v\f\r";

// The words of the text, as white space separates them.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(whiteSpace); start != std::string_view::npos;) {
        const auto end = std::min(text.find_first_of(whiteSpace, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(whiteSpace, end);
    }
    return words;
}

constexpr std::string_view digits = "0123456789";

// What reading `word` as an integer of min..max must give.
ReadResult integerOf(std::string_view word, long long min, long long max, long long& value)
{
    std::string_view number = word;
    if (number.starts_with('+')) {
        number.remove_prefix(1);  // from_chars takes a minus sign only
        if (number.starts_with('-')) {
            return ReadResult::notANumber;
        }
    }
    if (number.empty() || number.find_first_not_of(digits, number.starts_with('-') ? 1 : 0) !=
                              std::string_view::npos) {
        return ReadResult::notANumber;
    }
    if (number == "-") {
        return ReadResult::notANumber;
    }
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range || value < min || value > max) {
        return ReadResult::outOfRange;
    }
    require(error == std::errc{} && end == number.data() + number.size());
    return ReadResult::value;
}

// Whether `word` is a decimal number: sign, digits and point, exponent.
bool isDecimal(std::string_view word)
{
    const auto mantissaEnd = std::min(word.find_first_of("eE"), word.size());
    std::string_view mantissa = word.substr(0, mantissaEnd);
    if (mantissa.starts_with('+') || mantissa.starts_with('-')) {
        mantissa.remove_prefix(1);
    }
    const auto point = mantissa.find('.');
    const bool digitsAround =
        mantissa.find_first_not_of(digits) == point &&
        (point == std::string_view::npos ||
         mantissa.find_first_not_of(digits, point + 1) == std::string_view::npos) &&
        mantissa.find_first_of(digits) != std::string_view::npos;
    if (!digitsAround) {
        return false;
    }
    if (mantissaEnd == word.size()) {
        return true;
    }
    std::string_view exponent = word.substr(mantissaEnd + 1);
    if (exponent.starts_with('+') || exponent.starts_with('-')) {
        exponent.remove_prefix(1);
    }
    return !exponent.empty() && exponent.find_first_not_of(digits) == std::string_view::npos;
}

// What reading `word` as a float must give: strtof of the whole word.
ReadResult floatOf(std::string_view word, float& value)
{
    if (!isDecimal(word)) {
        return ReadResult::notANumber;
    }
    const std::string text(word);
    value = std::strtof(text.c_str(), nullptr);
    return std::isinf(value) ? ReadResult::outOfRange : ReadResult::value;
}

// The input the reader is given, at most `chunk` bytes a read.
struct Input {
    std::string_view text;
    std::size_t chunk;
    std::size_t at;
};
Input fed{};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the source's

std::size_t give(char* buffer, std::size_t room)
{
    const std::size_t count = fed.text.copy(buffer, std::min(room, fed.chunk), fed.at);
    fed.at += count;
    return count;
}

constexpr long long lowest = INT64_MIN;
constexpr long long highest = INT64_MAX;

void checkLines(const std::string& input)
{
    std::string joined;
    for (std::string line; console::readLine(line);) {
        require(line.find('\n') == std::string::npos);
        joined.append(line) += '\n';
    }
    std::string text = inTextMode(input);
    if (!text.empty() && text.back() != '\n') {
        text += '\n';  // a last line without a newline still counts
    }
    require(joined == text);
}

void checkNumbers(const std::string& input, const std::vector<std::uint8_t>& operations)
{
    const std::string text = inTextMode(input);
    const std::vector<std::string_view> words = wordsOf(text);
    std::size_t next = 0;
    for (const std::uint8_t operation : operations) {
        if (operation % 2 == 0) {
            long long value = 0;
            long long expected = 0;
            const ReadResult result = console::readNumber(value);
            if (next == words.size()) {
                require(result == ReadResult::endOfInput);
                return;
            }
            require(result == integerOf(words[next++], lowest, highest, expected));
            require(result != ReadResult::value || value == expected);
        } else {
            float value = 0;
            float expected = 0;
            const ReadResult result = console::readNumber(value);
            if (next == words.size()) {
                require(result == ReadResult::endOfInput);
                return;
            }
            require(result == floatOf(words[next++], expected));
            require(result != ReadResult::value ||
                    std::bit_cast<std::uint32_t>(value) == std::bit_cast<std::uint32_t>(expected));
        }
    }
}

void checkAnyReads(const std::vector<std::uint8_t>& operations)
{
    std::string line;
    for (const std::uint8_t operation : operations) {
        switch (operation % 4) {
        case 0: {
            console::readLine(line);
            require(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos);
            break;
        }
        case 1: {
            long long value = 0;
            static_cast<void>(console::readNumber(value));
            break;
        }
        case 2: {
            float value = 0;
            if (console::readNumber(value) == ReadResult::value) {
                require(std::isfinite(value));
            }
            break;
        }
        default:
            console::skipLine();
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const auto chunk = provider.ConsumeIntegralInRange<std::size_t>(1, 70'000);
    const auto mode = provider.ConsumeIntegralInRange<int>(0, 2);
    const auto repeats = provider.ConsumeIntegralInRange<std::size_t>(1, 8);
    const auto stretchAt = provider.ConsumeIntegral<std::uint16_t>();
    const auto stretchBy = provider.ConsumeIntegralInRange<std::size_t>(0, 200'000);
    const auto operations =
        provider.ConsumeBytes<std::uint8_t>(provider.ConsumeIntegralInRange<std::size_t>(0, 32));
    std::string input;
    const std::string text = provider.ConsumeRemainingBytesAsString();
    for (std::size_t i = 0; i < repeats; ++i) {
        input += text;
    }
    if (!input.empty() && stretchBy > 0) {
        const std::size_t at = stretchAt % input.size();
        input.insert(at, stretchBy, input[at]);
    }

    fed = {input, chunk, 0};
    console::setStreams(
        give, [](const char* /*bytes*/, std::size_t /*size*/) {}, "|");

    switch (mode) {
    case 0:
        checkLines(input);
        break;
    case 1:
        checkNumbers(input, operations);
        break;
    default:
        checkAnyReads(operations);
        break;
    }
    return 0;
}
