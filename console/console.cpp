// The console of console.h: the reader and the writer on the standard
// streams, the command line and the diagnostics, on POSIX systems and Windows.
#include "console/console.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <span>
#include <string>
#include <string_view>

#include "console/streams.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace console {

namespace {

#ifdef _WIN32

// Windows: the C runtime's streams in binary mode (see start()), each newline
// written as carriage return and line feed here. A console then shows the
// bytes in its output code page, the one the vertical bar is chosen for,
// where the runtime's text mode would read them in its own locale first.
long readInput(char* buffer, std::size_t size)
{
    return ::_read(0, buffer, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}

// A piece at a time, in a buffer of its own, allocating nothing.
int writeAll(int stream, const char* bytes, std::size_t size)
{
    std::array<char, 4096> piece{};
    for (std::size_t at = 0; at < size;) {
        int length = 0;
        for (; at < size && length + 2 <= static_cast<int>(piece.size()); ++at) {
            if (bytes[at] == '\n') {
                piece[length++] = '\r';
            }
            piece[length++] = bytes[at];
        }
        for (int done = 0, written = 0; done < length; done += written) {
            if ((written = ::_write(stream, piece.data() + done, length - done)) < 0) {
                return errno;
            }
        }
    }
    return 0;
}

// Blanks the console of standard output, if it is one, through its API.
int clearScreen()
{
    const HANDLE screen = ::GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (::GetConsoleScreenBufferInfo(screen, &info) == 0) {
        return 0;  // a file or a pipe
    }
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD written = 0;
    const bool cleared =
        ::FillConsoleOutputCharacterA(screen, ' ', cells, {0, 0}, &written) != 0 &&
        ::FillConsoleOutputAttribute(screen, info.wAttributes, cells, {0, 0}, &written) != 0 &&
        ::SetConsoleCursorPosition(screen, {0, 0}) != 0;
    return cleared ? 0 : EIO;
}

// The console's output code page; 0, which gives '|', without a console.
std::string_view verticalBar()
{
    return verticalBarFor("CP" + std::to_string(::GetConsoleOutputCP()));
}

#else

// Whether a read or a write that failed with errno is to be made again: a
// signal interrupted it, or the stream, which another program may have left
// non-blocking, was not ready and now is. When not, errno says why.
bool retry(int fd, short event)
{
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
        return errno == EINTR;
    }
    pollfd stream = {fd, event, 0};
    while (::poll(&stream, 1, -1) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

long readInput(char* buffer, std::size_t size)
{
    ssize_t got = 0;
    while ((got = ::read(STDIN_FILENO, buffer, size)) < 0 && retry(STDIN_FILENO, POLLIN)) {
    }
    return static_cast<long>(got);
}

int writeAll(int stream, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(stream, bytes, size);
        if (written >= 0) {
            bytes += written;
            size -= static_cast<std::size_t>(written);
        } else if (!retry(stream, POLLOUT)) {
            return errno;
        }
    }
    return 0;
}

// Only a terminal of a known type (TERM set, not empty), not "dumb", takes them.
int clearScreen()
{
    const char* const type = std::getenv("TERM");
    if (::isatty(STDOUT_FILENO) == 0 || type == nullptr || *type == '\0' ||
        std::strcmp(type, "dumb") == 0) {
        return 0;
    }
    constexpr std::string_view homeAndErase = "\x1B[H\x1B[2J";
    return writeAll(STDOUT_FILENO, homeAndErase.data(), homeAndErase.size());
}

// The character set the user's locale names, as the terminal shows it: "UTF-8"
// in "en_US.UTF-8", from LC_ALL, else LC_CTYPE, else LANG; none in "C" or
// "en_US". The locale is not loaded: nothing else needs it, and the C library
// takes a load that failed for want of memory for a missing locale.
std::string_view verticalBar()
{
    std::string_view locale;
    for (const char* const variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* const name = std::getenv(variable);
        locale = locale.empty() && name != nullptr ? name : locale;
    }
    const std::string_view codeset = locale.substr(std::min(locale.find('.'), locale.size()));
    return verticalBarFor(codeset.substr(0, codeset.find('@')));
}

#endif

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the process's own
const char* programName = "console";

// Says on standard error, after the program's name, what ends it with
// `status`; allocating nothing, it can also say that memory ran out.
[[noreturn]] void fail(std::initializer_list<std::string_view> parts, int status = 1)
{
    writeAll(2, programName, std::strlen(programName));
    for (const std::string_view part : parts) {
        writeAll(2, part.data(), part.size());
    }
    std::exit(status);
}

// The first write that fails ends the program: nothing after it would show.
void writeOrFail(int error)
{
    if (error != 0) {
        fail({": write error: ", std::strerror(error), "\n"});
    }
}

Writer writer([](const char* bytes, std::size_t size) { writeOrFail(writeAll(1, bytes, size)); });

Reader reader([](char* buffer, std::size_t size) {
    writer.flush();  // the program is about to wait for its user
    const long got = readInput(buffer, size);
    if (got < 0) {
        fail({": read error: ", std::strerror(errno), "\n"});
    }
    return static_cast<std::size_t>(got);
});
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

[[noreturn]] void memoryExhausted()
{
    writer.flush();
    fail({": memory exhausted\n"});
}

[[noreturn]] void commandLineError(std::string_view what, std::string_view argument)
{
    fail({": ", what, " '", argument, "'\nTry '", programName, " --help' for more information.\n"},
         2);
}

}  // namespace

// The options are taken in their order, as the usual programs do: "--help"
// and "--version" are answered whatever follows them; the first other
// option, or else the first operand, is an error. "--" ends the options.
void start(const Program& program, int argc, char* argv[])
{
    programName = program.name;
    std::set_new_handler(memoryExhausted);
#ifdef _WIN32
    for (const int stream : {0, 1, 2}) {
        ::_setmode(stream, _O_BINARY);
    }
#endif
    const char* operand = nullptr;
    bool optionsEnded = false;
    // After argv[0], the program's name, when there is one.
    for (const std::string_view argument : std::span(argv + std::min(argc, 1), argv + argc)) {
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            operand = operand != nullptr ? operand : argument.data();
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            print("Usage: %s [--help | --version]\n%s\n\n", program.name, program.description);
            print(
                "  --help     show this help and exit\n"
                "  --version  show the version and the licence, and exit\n\n"
                "The manual page: man %s\n",
                program.name);
            std::exit(finish());
        } else if (argument == "--version") {  // as the build gives them
            print("%s (%s) %s\n%s\n", program.name, PROGRAMS_PACKAGE, PROGRAMS_VERSION,
                  PROGRAMS_COPYRIGHT);
            print(
                "Licence: MIT <https://spdx.org/licenses/MIT.html>.\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n");
            std::exit(finish());
        } else {
            commandLineError("unrecognized option", argument);
        }
    }
    if (operand != nullptr) {
        commandLineError("extra operand", operand);
    }
}

int finish()
{
    writer.flush();
    return 0;
}

void clrscr()
{
    writer.flush();
    writeOrFail(clearScreen());
}

void print(const char* format, ...)
{
    std::va_list arguments{};
    va_start(arguments, format);
    writer.print("\xB3", format, arguments);
    va_end(arguments);
}

void write(std::string_view text)
{
    writer.write(text);
}

void printWithVerticalBars(const char* format, ...)
{
    static const std::string_view shown = verticalBar();
    std::va_list arguments{};
    va_start(arguments, format);
    writer.print(shown, format, arguments);
    va_end(arguments);
}

bool readLine(std::string& line)
{
    return reader.readLine(line);
}

void skipLine()
{
    reader.skipLine();
}

ReadResult readNumber(long long& number)
{
    return reader.readNumber(number);
}

ReadResult readNumber(float& number)
{
    return reader.readNumber(number);
}

}  // namespace console
