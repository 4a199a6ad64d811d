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

#include "console/crlf.h"
#include "console/platform.h"
#include "console/verticalbar.h"

namespace console::platform {

namespace {

// A standard stream: the C runtime's descriptor for it, and the console's
// handle when it is a console (nullptr when it goes to a file or a pipe).
struct Stream {
    int descriptor;
    HANDLE console;
};

Stream streamOf(int descriptor, DWORD standardHandle)
{
    const HANDLE handle = ::GetStdHandle(standardHandle);
    DWORD mode = 0;
    return {descriptor, ::GetConsoleMode(handle, &mode) != 0 ? handle : nullptr};
}

// Where the streams go does not change while the program runs.
const Stream& standardOutput()
{
    static const Stream stream = streamOf(1, STD_OUTPUT_HANDLE);
    return stream;
}

const Stream& standardError()
{
    static const Stream stream = streamOf(2, STD_ERROR_HANDLE);
    return stream;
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
// with the newlines made carriage return and line feed in a buffer of its
// own: writing needs no memory, even when memory has run out.
int writeToConsole(HANDLE console, const char* bytes, std::size_t size)
{
    std::array<char, 4096> piece{};
    std::string_view rest(bytes, size);
    while (!rest.empty()) {
        const std::size_t length = copyWithCrLf(rest, piece);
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

int writeTo(const Stream& stream, const char* bytes, std::size_t size)
{
    if (stream.console != nullptr) {
        return writeToConsole(stream.console, bytes, size);
    }
    return writeThroughRuntime(stream.descriptor, bytes, size);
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
    return writeTo(standardOutput(), bytes, size);
}

int writeErrors(const char* bytes, std::size_t size)
{
    return writeTo(standardError(), bytes, size);
}

bool outputIsTerminal()
{
    return standardOutput().console != nullptr;
}

int clearScreen()
{
    const HANDLE screen = standardOutput().console;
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
