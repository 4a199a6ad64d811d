// The console on Windows. Standard input is read through the C runtime in
// binary mode, since the library does its own text mode. A standard stream
// that is a console is written with WriteFile, each newline as carriage
// return and line feed, and the console shows the bytes in its output code
// page, the one verticalBar() chose the bar for; the C runtime's text mode
// would first read them in the runtime's own locale and hand the console
// other characters. A stream sent to a file or a pipe goes through the C
// runtime in text mode, which writes each newline as carriage return and
// line feed. The screen is cleared through the console API.
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "console/platform.h"
#include "console/streams.h"

namespace console::platform {

namespace {

// A standard stream: the C runtime's descriptor for it, and the console's
// handle when it is a console (nullptr when it goes to a file or a pipe).
struct Stream {
    int descriptor;
    HANDLE console;
};

// Standard output (1) or standard error (2); where they go does not change
// while the program runs.
const Stream& standardStream(int descriptor)
{
    static const auto streamOf = [](int fd, DWORD standardHandle) {
        const HANDLE handle = ::GetStdHandle(standardHandle);
        DWORD mode = 0;
        return Stream{fd, ::GetConsoleMode(handle, &mode) != 0 ? handle : nullptr};
    };
    static const Stream output = streamOf(1, STD_OUTPUT_HANDLE);
    static const Stream errors = streamOf(2, STD_ERROR_HANDLE);
    return descriptor == 1 ? output : errors;
}

int writeThroughRuntime(int descriptor, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const auto chunk = static_cast<unsigned>(size < INT_MAX ? size : INT_MAX);
        const int written = ::_write(descriptor, bytes, chunk);
        if (written < 0) {
            return errno;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// WriteFile hands the console the bytes as they are, a piece at a time,
// with each newline made carriage return and line feed in a buffer of its
// own: writing needs no memory, even when memory has run out.
int writeToConsole(HANDLE console, const char* bytes, std::size_t size)
{
    std::array<char, 4096> piece{};
    for (std::size_t at = 0; at < size;) {
        std::size_t length = 0;
        for (; at < size && length + 2 <= piece.size(); ++at) {
            if (bytes[at] == '\n') {
                piece[length++] = '\r';
            }
            piece[length++] = bytes[at];
        }
        for (std::size_t done = 0; done < length;) {
            DWORD written = 0;
            if (::WriteFile(console, piece.data() + done, static_cast<DWORD>(length - done),
                            &written, nullptr) == 0 ||
                written == 0) {
                return EIO;
            }
            done += written;
        }
    }
    return 0;
}

}  // namespace

void prepareStreams()
{
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_TEXT);
}

long readInput(char* buffer, std::size_t size)
{
    return ::_read(0, buffer, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
}

int writeAll(int stream, const char* bytes, std::size_t size)
{
    const Stream& to = standardStream(stream);
    if (to.console != nullptr) {
        return writeToConsole(to.console, bytes, size);
    }
    return writeThroughRuntime(to.descriptor, bytes, size);
}

bool outputIsTerminal()
{
    return standardStream(1).console != nullptr;
}

int clearScreen()
{
    const HANDLE screen = standardStream(1).console;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (::GetConsoleScreenBufferInfo(screen, &info) == 0) {
        return EIO;
    }
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD home = {0, 0};
    DWORD written = 0;
    if (::FillConsoleOutputCharacterA(screen, ' ', cells, home, &written) == 0 ||
        ::FillConsoleOutputAttribute(screen, info.wAttributes, cells, home, &written) == 0 ||
        ::SetConsoleCursorPosition(screen, home) == 0) {
        return EIO;
    }
    return 0;
}

// The code page that the console shows written bytes in; 0 when the process
// has no console, which gives '|'.
std::string_view verticalBar()
{
    return verticalBarFor("CP" + std::to_string(::GetConsoleOutputCP()));
}

}  // namespace console::platform
