// The console on POSIX systems: file descriptors 0, 1 and 2, a terminal's
// escape sequences, the character set of the locale, and the pages that
// back the memory of a long line.
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <langinfo.h>
#include <unistd.h>
#ifdef __linux__
#include <malloc.h>
#include <sys/mman.h>
#endif

#include "console/linechar.h"
#include "console/platform.h"

namespace console::platform {

namespace {

int writeAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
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

}  // namespace

void prepareStreams() {}

long readInput(char* buffer, std::size_t size, int& error)
{
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, size);
        if (got >= 0 || errno != EINTR) {
            error = errno;
            return static_cast<long>(got);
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
void clearScreen()
{
    const char* const type = std::getenv("TERM");
    if (type == nullptr || *type == '\0' || std::strcmp(type, "dumb") == 0) {
        return;
    }
    constexpr std::string_view homeAndErase = "\x1B[H\x1B[2J";
    writeOutput(homeAndErase.data(), homeAndErase.size());
}

// The locale (LC_CTYPE) is consulted, then set back to "C", so that nothing
// else the programs do depends on it. When the user's locale is not
// installed, the C locale stays, whose line is '|'; "C" itself is always
// there.
std::string_view lineChar()
{
    static_cast<void>(std::setlocale(LC_CTYPE, ""));
    const std::string_view shown = lineCharFor(nl_langinfo(CODESET));
    static_cast<void>(std::setlocale(LC_CTYPE, "C"));
    return shown;
}

// Linux backs memory so advised with transparent huge pages, unless they
// are turned off. The advice covers every page the block lies in, from the
// one it begins in to the end of its usable bytes: a large block is a
// mapping of its own, which realloc grows with mremap, and advice on only a
// part of it would split it in two, which mremap cannot grow.
void adviseLargePages(void* block)
{
#ifdef MADV_HUGEPAGE
    // The addresses as numbers, to find the page the block begins in.
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = begin - begin % pageSize;
    const std::uintptr_t end = begin + ::malloc_usable_size(block);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    void* const firstPage = reinterpret_cast<void*>(first);
    static_cast<void>(::madvise(firstPage, end - first, MADV_HUGEPAGE));
#else
    static_cast<void>(block);
#endif
}

}  // namespace console::platform
