// The console on Windows: the C runtime's descriptors, with standard input
// in binary mode and standard output in text mode (each newline written as
// carriage return and line feed), the console API for clearing the screen,
// and the console's output code page.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "console/linechar.h"
#include "console/platform.h"

namespace console::platform {

namespace {

int writeAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const auto chunk = static_cast<unsigned>(size < INT_MAX ? size : INT_MAX);
        const int written = ::_write(fd, bytes, chunk);
        if (written < 0) {
            return errno;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

HANDLE outputHandle()
{
    return ::GetStdHandle(STD_OUTPUT_HANDLE);
}

}  // namespace

void prepareStreams()
{
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_TEXT);
}

long readInput(char* buffer, std::size_t size, int& error)
{
    const auto chunk = static_cast<unsigned>(size < INT_MAX ? size : INT_MAX);
    const int got = ::_read(0, buffer, chunk);
    error = errno;
    return got;
}

int writeOutput(const char* bytes, std::size_t size)
{
    return writeAll(1, bytes, size);
}

int writeErrors(const char* bytes, std::size_t size)
{
    return writeAll(2, bytes, size);
}

bool outputIsTerminal()
{
    DWORD mode = 0;
    return ::GetConsoleMode(outputHandle(), &mode) != 0;
}

void clearScreen()
{
    const HANDLE screen = outputHandle();
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (::GetConsoleScreenBufferInfo(screen, &info) == 0) {
        return;
    }
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD home = {0, 0};
    DWORD written = 0;
    ::FillConsoleOutputCharacterA(screen, ' ', cells, home, &written);
    ::FillConsoleOutputAttribute(screen, info.wAttributes, cells, home, &written);
    ::SetConsoleCursorPosition(screen, home);
}

// 0 when the process has no console, which gives '|'.
std::string_view lineChar()
{
    return lineCharFor("CP" + std::to_string(::GetConsoleOutputCP()));
}

}  // namespace console::platform
