// The console on POSIX systems: file descriptors 0, 1 and 2, a terminal's
// escape sequences and the character set of the locale.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <unistd.h>

#include "console/platform.h"
#include "console/streams.h"

namespace console::platform {

namespace {

// Whether a read or a write that failed with errno is to be made again:
// a signal interrupted it, or the stream was not ready and now is. A stream
// that another program left non-blocking says EAGAIN where a blocking one
// would wait: this waits until it is ready, as a blocking stream would.
// When not, errno tells why.
bool retry(int fd, short event)
{
    if (errno == EINTR) {
        return true;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
        return false;
    }
    pollfd stream = {fd, event, 0};
    while (::poll(&stream, 1, -1) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace

void prepareStreams() {}

long readInput(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, size);
        if (got >= 0 || !retry(STDIN_FILENO, POLLIN)) {
            return static_cast<long>(got);
        }
    }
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
    return writeAll(STDOUT_FILENO, homeAndErase.data(), homeAndErase.size());
}

// The character set is the one the user's locale names, as the terminal
// shows it: "UTF-8" in "en_US.UTF-8" or "C.UTF-8", from LC_ALL, else
// LC_CTYPE, else LANG, the first that is set and not empty. A name without
// one ("C", "POSIX", "en_US") gives '|'. The locale itself is not loaded:
// nothing else the programs do depends on it, and loading it could fail for
// want of memory in ways that the C library does not tell apart from a
// locale that is not installed.
std::string_view verticalBar()
{
    std::string_view locale;
    for (const char* const variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (const char* const name = std::getenv(variable); name != nullptr && *name != '\0') {
            locale = name;
            break;
        }
    }
    const auto dot = locale.find('.');
    const std::string_view codeset = dot == std::string_view::npos ? "" : locale.substr(dot + 1);
    return verticalBarFor(codeset.substr(0, codeset.find('@')));
}

}  // namespace console::platform
