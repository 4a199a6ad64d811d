#include "console/console.h"

#include <cerrno>
#include <clocale>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <langinfo.h>
#include <unistd.h>

#include "console/linechar.h"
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
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message.data(), message.size());
}

int writeToStdout(const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

TextOutput textOutput(writeToStdout);

std::size_t readFromStdin(char* buffer, std::size_t size)
{
    // The program is about to wait for its user: show what it has printed.
    textOutput.flush();
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            const int error = errno;
            textOutput.flush();
            report("read error", error);
            std::exit(1);
        }
    }
}

TextInput textInput(readFromStdin);

// The line as the character set of the user's locale (LC_CTYPE) shows it.
// The locale is consulted, then set back to "C", so that nothing else the
// programs do depends on it.
std::string_view consoleLineChar()
{
    static const std::string_view lineChar = [] {
        std::setlocale(LC_CTYPE, "");
        const std::string_view shown = lineCharFor(nl_langinfo(CODESET));
        std::setlocale(LC_CTYPE, "C");
        return shown;
    }();
    return lineChar;
}

}  // namespace

void start(const char* name)
{
    programName = name;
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
    if (::isatty(STDOUT_FILENO) != 0) {
        textOutput.write("\x1B[H\x1B[2J");  // cursor home, then erase the screen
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
    const std::string_view lineChar = consoleLineChar();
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
