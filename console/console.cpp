#include "console/console.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/platform.h"
#include "console/textoutput.h"

namespace console {

namespace {

const char* programName = "console";

// "salestable: write error: No space left on device" on standard error.
void report(const char* what, int error)
{
    std::string message = programName;
    message.append(": ").append(what).append(": ").append(std::strerror(error)).append("\n");
    // Nothing is left to tell if standard error cannot be written either.
    platform::writeErrors(message.data(), message.size());
}

TextOutput textOutput(platform::writeOutput);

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

TextInput textInput(readFromStdin);

}  // namespace

void start(const char* name)
{
    programName = name;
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

void printRuled(const char* format, ...)
{
    static const std::string_view lineChar = platform::lineChar();
    std::va_list arguments;
    va_start(arguments, format);
    textOutput.vprintTranslated(lineChar, format, arguments);
    va_end(arguments);
}

bool readLine(std::string& line)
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
