// Writes arbitrary text through the writer, in an arbitrary sequence of
// writes, formatted prints, prints with the vertical bars and flushes, with
// texts short and far longer than a block, and checks that exactly the text
// arrives, in order: what snprintf makes of each format, with each byte
// 0xB3 of a print with the vertical bars, and nothing else, shown as the
// character set shows the vertical bar. Also gives arbitrary character set
// names to the choice of that vertical bar.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/streams.h"

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// What printf makes of the format and its arguments, by another way.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatted(const char* format, ...)
{
    std::va_list arguments{};
    va_start(arguments, format);
    std::va_list again{};
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    require(length >= 0);
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    static_cast<void>(std::vsnprintf(text.data(), text.size(), format, again));
    va_end(again);
    va_end(arguments);
    return {text.data(), static_cast<std::size_t>(length)};
}

// Each byte 0xB3 of the text as `verticalBar`.
std::string withBars(const std::string& text, std::string_view verticalBar)
{
    std::string result;
    for (const char c : text) {
        if (c == '\xB3') {
            result += verticalBar;
        } else {
            result += c;
        }
    }
    return result;
}

// What the writer has given its sink.
std::string written;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void record(const char* bytes, std::size_t count)
{
    require(count > 0);
    written.append(bytes, count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string codeset = provider.ConsumeRandomLengthString(32);
    const std::string_view verticalBar = console::verticalBarFor(codeset);
    require(verticalBar == "\xB3" || verticalBar == "\u2502" || verticalBar == "|");

    console::setStreams([](char* /*buffer*/, std::size_t /*size*/) { return std::size_t{0}; },
                        record, verticalBar);
    written.clear();

    std::string expected;
    while (provider.remaining_bytes() > 0) {
        // A text, up to the first NUL byte as %s shows it, made longer than
        // a block or two when the fuzzer asks.
        std::string text = provider.ConsumeRandomLengthString(64);
        text = text.substr(0, text.find('\0'));
        const auto repeats = provider.ConsumeIntegralInRange<std::size_t>(0, 3) == 3
                                 ? provider.ConsumeIntegralInRange<std::size_t>(1, 3000)
                                 : 1;
        std::string longText;
        for (std::size_t i = 0; i < repeats; ++i) {
            longText += text;
        }
        const auto number = provider.ConsumeIntegral<int>();
        const auto amount = provider.ConsumeIntegral<unsigned long>();
        const auto value = provider.ConsumeFloatingPoint<double>();

        switch (provider.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
            console::write(longText);
            expected += longText;
            break;
        case 1:
            console::print("%s", longText.c_str());
            expected += longText;
            break;
        case 2:
            console::print("\nProduct %d ($): %11lu%13lu", number, amount, amount / 3);
            expected += formatted("\nProduct %d ($): %11lu%13lu", number, amount, amount / 3);
            break;
        case 3:
            console::print("%*s|%.4f", number % 100, longText.c_str(), value);
            expected += formatted("%*s|%.4f", number % 100, longText.c_str(), value);
            break;
        case 4:
            console::print("\nEnter a string: ");
            console::print("100%% sure\n");
            expected += "\nEnter a string: 100% sure\n";
            break;
        case 5:
            console::printWithVerticalBars("%68s", longText.c_str());
            expected += withBars(formatted("%68s", longText.c_str()), verticalBar);
            break;
        case 6:
            console::printWithVerticalBars("\n\xB3%10lu %s\xB3", amount, longText.c_str());
            expected +=
                withBars(formatted("\n\xB3%10lu %s\xB3", amount, longText.c_str()), verticalBar);
            break;
        default:
            console::finish();
            require(written == expected);
            break;
        }
    }
    console::finish();
    require(written == expected);
    return 0;
}
