#include "console/console.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#include "console/platform.h"
#include "console/textoutput.h"

namespace console {

namespace {

// The program's name and its standard streams belong to the whole process,
// and live as long as it does: here, and nowhere else.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
const char* programName = "console";

// "salestable: write error: No space left on device" on standard error, or
// without the reason, "caseconv: memory exhausted", when `error` is 0. It
// allocates no memory, so that it can also say that memory ran out.
void report(const char* what, int error = 0)
{
    std::array<char, 256> message{};
    const int length =
        error != 0 ? std::snprintf(message.data(), message.size(), "%s: %s: %s\n", programName,
                                   what, std::strerror(error))
                   : std::snprintf(message.data(), message.size(), "%s: %s\n", programName, what);
    if (length > 0) {
        // Nothing is left to tell if standard error cannot be written either.
        platform::writeErrors(message.data(),
                              std::min(static_cast<std::size_t>(length), message.size() - 1));
    }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
TextOutput textOutput(platform::writeOutput);

// The new handler: when memory runs out, the program shows what it has
// printed, says so and ends with status 1.
[[noreturn]] void memoryExhausted()
{
    textOutput.flush();
    report("memory exhausted");
    std::exit(1);
}

std::size_t readFromStdin(char* buffer, std::size_t size)
{
    // The program is about to wait for its user: show what it has printed.
    textOutput.flush();
    int error = 0;
    const long got = platform::readInput(buffer, size, error);
    if (got < 0) {
        report("read error", error);
        std::exit(1);
    }
    return static_cast<std::size_t>(got);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
TextInput textInput(readFromStdin);

}  // namespace

void start(const char* name)
{
    programName = name;
    std::set_new_handler(memoryExhausted);
    platform::prepareStreams();
}

TextInput& standardInput()
{
    return textInput;
}

int finish()
{
    textOutput.flush();
    if (textOutput.error() != 0) {
        report("write error", textOutput.error());
        return 1;
    }
    return 0;
}

void clrscr()
{
    if (platform::outputIsTerminal()) {
        textOutput.flush();
        platform::clearScreen();
    }
}

void print(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    textOutput.vprint(format, arguments);
    va_end(arguments);
}

void write(std::string_view text)
{
    textOutput.write(text);
}

void printRuled(const char* format, ...)
{
    static const std::string_view lineChar = platform::lineChar();
    std::va_list arguments;
    va_start(arguments, format);
    textOutput.vprintTranslated(lineChar, format, arguments);
    va_end(arguments);
}

bool readLine(Line& line)
{
    return textInput.readLine(line);
}

void skipLine()
{
    textInput.skipLine();
}

ReadResult readNumber(float& number)
{
    return textInput.readFloat(number);
}

}  // namespace console
