// The console on POSIX systems: file descriptors 0, 1 and 2, a terminal's
// escape sequences, the character set of the locale, and the memory of a
// long line.
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/mman.h>
#endif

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

#ifdef __linux__

namespace {

// The large page of x86-64 and of 64-bit ARM with 4 KiB pages, and a
// multiple of IBM Z's.
constexpr std::size_t largePage = std::size_t{2} * 1024 * 1024;

// A block of a large page or more is a mapping of its own, a whole number
// of large pages long.
bool isMapped(std::size_t size)
{
    return size >= largePage;
}

std::size_t mappedSize(std::size_t size)
{
    return (size + largePage - 1) / largePage * largePage;
}

}  // namespace

// A block smaller than a large page comes from malloc. A larger one is
// mapped a whole number of large pages long, which recent kernels place on
// a large page's boundary, and grown by mremap, which moves its pages and
// copies nothing; madvise asks for transparent huge pages in all of it,
// which Linux gives unless they are turned off.
void* resizeBlock(void* block, std::size_t oldSize, std::size_t newSize)
{
    if (!isMapped(newSize)) {
        // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
        return std::realloc(block, newSize);
    }
    const bool wasMapped = isMapped(oldSize);
    void* const grown =
        wasMapped ? ::mremap(block, mappedSize(oldSize), mappedSize(newSize), MREMAP_MAYMOVE)
                  : ::mmap(nullptr, mappedSize(newSize), PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (grown == MAP_FAILED) {
        return nullptr;
    }
    static_cast<void>(::madvise(grown, mappedSize(newSize), MADV_HUGEPAGE));
    if (!wasMapped && block != nullptr) {
        std::memcpy(grown, block, oldSize);
        std::free(block);  // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
    }
    return grown;
}

void freeBlock(void* block, std::size_t size)
{
    if (isMapped(size)) {
        static_cast<void>(::munmap(block, mappedSize(size)));
    } else {
        std::free(block);  // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
    }
}

#else

// Elsewhere realloc grows a block, moving the pages of a large one where
// the system can.
void* resizeBlock(void* block, std::size_t /*oldSize*/, std::size_t newSize)
{
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
    return std::realloc(block, newSize);
}

void freeBlock(void* block, std::size_t /*size*/)
{
    std::free(block);  // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
}

#endif

}  // namespace console::platform
