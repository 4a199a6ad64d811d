// Writes arbitrary text through the output buffer, plain and with the line
// character translated, and checks that exactly the text arrives, with each
// byte 0xB3 and nothing else replaced. Also gives arbitrary character set
// names to the choice of line character.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/linechar.h"
#include "console/textoutput.h"

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void printTranslated(console::TextOutput& output, std::string_view lineChar, const char* format,
                     ...) __attribute__((format(printf, 3, 4)));
void printTranslated(console::TextOutput& output, std::string_view lineChar, const char* format,
                     ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    output.vprintTranslated(lineChar, format, arguments);
    va_end(arguments);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string codeset = provider.ConsumeRandomLengthString(32);
    const std::string_view lineChar = console::lineCharFor(codeset);
    require(lineChar == "\xB3" || lineChar == "\u2502" || lineChar == "|");

    // What %s gives: the text up to its first NUL byte.
    const std::string text = provider.ConsumeRemainingBytesAsString();
    const std::string shown = text.substr(0, text.find('\0'));

    std::string written;
    console::TextOutput output(
        [&](const char* bytes, std::size_t count) { written.append(bytes, count); });
    output.write(shown);
    printTranslated(output, lineChar, "%s", shown.c_str());
    output.flush();

    std::string expected = shown;
    for (const char c : shown) {
        if (c == '\xB3') {
            expected += lineChar;
        } else {
            expected += c;
        }
    }
    require(written == expected);
    return 0;
}
