// Feeds arbitrary bytes to the text-mode reader, in blocks of arbitrary
// sizes, through an arbitrary sequence of reads, and checks what each read
// may give. Read as lines only, the input must come back whole.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/textinput.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const auto chunk = provider.ConsumeIntegralInRange<std::size_t>(1, 64);
    const bool linesOnly = provider.ConsumeBool();
    const auto operations =
        provider.ConsumeBytes<std::uint8_t>(provider.ConsumeIntegralInRange<std::size_t>(0, 32));
    const std::string input = provider.ConsumeRemainingBytesAsString();

    std::size_t at = 0;
    console::TextInput reader([&](char* buffer, std::size_t room) {
        const std::size_t count = std::min({room, chunk, input.size() - at});
        std::memcpy(buffer, input.data() + at, count);
        at += count;
        return count;
    });

    if (linesOnly) {
        std::string joined;
        for (console::Line line; reader.readLine(line);) {
            const std::string_view text = line;
            require(text.find('\n') == std::string_view::npos && line.c_str()[text.size()] == '\0');
            joined.append(text) += '\n';
        }
        std::string text = inTextMode(input);
        if (!text.empty() && text.back() != '\n') {
            text += '\n';  // a last line without a newline still counts
        }
        require(joined == text);
        return 0;
    }

    console::Line line;
    for (const std::uint8_t operation : operations) {
        switch (operation % 4) {
        case 0: {
            reader.readLine(line);
            const std::string_view text = line;
            require(text.find('\n') == std::string_view::npos &&
                    text.find('\r') == std::string_view::npos);
            break;
        }
        case 1: {
            // A range from the operation: 8, 16, 32 or 64 bits.
            const int bits = 8 << (operation / 4 % 4);
            const long long max = bits == 64 ? INT64_MAX : (1LL << (bits - 1)) - 1;
            const long long min = -max - 1;
            long long value = 0;
            if (reader.readInteger(min, max, value) == ReadResult::value) {
                require(value >= min && value <= max);
            }
            break;
        }
        case 2: {
            float value = 0;
            if (reader.readFloat(value) == ReadResult::value) {
                require(std::isfinite(value));
            }
            break;
        }
        default:
            reader.skipLine();
            break;
        }
    }
    return 0;
}
