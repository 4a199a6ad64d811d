// The console on POSIX systems: file descriptors 0, 1 and 2, a terminal's
// escape sequences, the character set of the locale, and the memory of a
// long line.
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include <langinfo.h>
#include <unistd.h>
#ifdef __linux__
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
