// The console on POSIX systems: file descriptors 0, 1 and 2, a terminal's
// escape sequences and the character set of the locale.
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include "console/platform.h"
#include "console/verticalbar.h"

namespace console::platform {

namespace {

// What to do after a read or a write that failed with `error`: 0 when it is
// to be made again, because a signal interrupted it, or because the stream
// was not ready and now is; otherwise the error. A stream that another
// program left non-blocking, or that a parent made so, says EAGAIN where a
// blocking one would wait: this waits until it is ready, as a blocking
// stream would.
int retryAfter(int error, int fd, short event)
{
    if (error == EINTR) {
        return 0;
    }
    if (error != EAGAIN && error != EWOULDBLOCK) {
        return error;
    }
    pollfd stream = {fd, event, 0};
    while (::poll(&stream, 1, -1) < 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

int writeAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written >= 0) {
            bytes += written;
            size -= static_cast<std::size_t>(written);
        } else if (const int error = retryAfter(errno, fd, POLLOUT); error != 0) {
            return error;
        }
    }
    return 0;
}

}  // namespace

void prepareStreams() {}

long readInput(char* buffer, std::size_t size, int& error)
{
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, size);
        if (got >= 0) {
            return static_cast<long>(got);
        }
        error = retryAfter(errno, STDIN_FILENO, POLLIN);
        if (error != 0) {
            return -1;
        }
    }
}

int writeOutput(const char* bytes, std::size_t size)
{
    return writeAll(STDOUT_FILENO, bytes, size);
}

int writeErrors(const char* bytes, std::size_t size)
{
    return writeAll(STDERR_FILENO, bytes, size);
}

bool outputIsTerminal()
{
    return ::isatty(STDOUT_FILENO) != 0;
}

// A terminal whose type is unknown (TERM unset or empty) or "dumb" shows
// escape sequences as garbage: it is left as it is.
int clearScreen()
{
    const char* const type = std::getenv("TERM");
    if (type == nullptr || *type == '\0' || std::strcmp(type, "dumb") == 0) {
        return 0;
    }
    constexpr std::string_view homeAndErase = "\x1B[H\x1B[2J";
    return writeOutput(homeAndErase.data(), homeAndErase.size());
}

// The locale (LC_CTYPE) is consulted, then set back to "C", so that nothing
// else the programs do depends on it. When the user's locale is not
// installed, the C locale stays, whose bar is '|'; "C" itself is always
// there.
std::string_view verticalBar()
{
    static_cast<void>(std::setlocale(LC_CTYPE, ""));
    const std::string_view shown = verticalBarFor(nl_langinfo(CODESET));
    static_cast<void>(std::setlocale(LC_CTYPE, "C"));
    return shown;
}

}  // namespace console::platform
