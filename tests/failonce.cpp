// A stand-in for the C library's read(), write(), poll() and allocations,
// preloaded (LD_PRELOAD) into the programs of the process tests whose
// environment sets FAIL_ONCE, which names up to four calls to fail,
// separated by commas: "write 1 EIO" makes the first write() to standard
// output fail with EIO, "read 2 EINTR" the second read() of standard input
// fail as a signal would interrupt it, "write 1 EAGAIN, poll 1 EINTR" makes
// the first write say that the stream is not ready and the first wait for
// it be interrupted, and "malloc 3 ENOMEM" makes the third allocation fail.
// A failed call writes, reads or allocates nothing. Reads and writes are
// counted on standard input and output alone, waits on every call, since
// the programs wait only for their standard streams. Allocations (malloc,
// calloc and realloc, which operator new and the C library call) are
// counted from the program's own start: those of the shared libraries as
// they load, which the program has no part in, are not. Every other call,
// those on standard error among them, and every call when FAIL_ONCE is not
// set, is the C library's own.
//
// It is built only with the tests; no program links it.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

namespace {

// The call to fail: the function, on which of its calls, with which error.
struct Fault {
    char function[8] = {};
    long call = 0;
    int error = 0;
};

int errorNamed(std::string_view name)
{
    constexpr std::array<std::pair<std::string_view, int>, 7> errors = {{
        {"EIO", EIO},
        {"ENOSPC", ENOSPC},
        {"EPIPE", EPIPE},
        {"EAGAIN", EAGAIN},
        {"EINTR", EINTR},
        {"EBADF", EBADF},
        {"ENOMEM", ENOMEM},
    }};
    for (const auto& [errorName, number] : errors) {
        if (errorName == name) {
            return number;
        }
    }
    return 0;
}

// The faults that FAIL_ONCE names, read once; none when it is not set.
struct Faults {
    std::array<Fault, 4> faults;
    std::size_t count = 0;
};

const Faults& namedFaults()
{
    static const Faults named = [] {
        Faults parsed;
        const char* const text = std::getenv("FAIL_ONCE");
        for (const char* next = text; next != nullptr && *next != '\0';) {
            Fault fault;
            std::array<char, 16> error{};
            int length = 0;
            // Three fields, the function's name and the error's within
            // their buffers, and a comma before the next fault: all a
            // test's own setting needs.
            // NOLINTNEXTLINE(cert-err34-c)
            const int fields = std::sscanf(next, " %7s %ld %15[A-Z] %n", fault.function,
                                           &fault.call, error.data(), &length);
            if (fields != 3 || (fault.error = errorNamed(error.data())) == 0 ||
                parsed.count == parsed.faults.size()) {
                static_cast<void>(std::fprintf(
                    stderr,
                    "failonce: FAIL_ONCE=\"%s\" is not \"read|write|poll|malloc N ERROR\", at "
                    "most %zu "
                    "of them separated by commas\n",
                    text, parsed.faults.size()));
                std::abort();
            }
            parsed.faults.at(parsed.count++) = fault;
            next += length;
            if (*next == ',') {
                ++next;
            }
        }
        return parsed;
    }();
    return named;
}

// The error with which this call of `function` fails, or 0 when it is the
// C library's own; counts the calls.
int errorNow(std::string_view function, long& calls)
{
    const Faults& named = namedFaults();
    if (named.count == 0) {
        return 0;
    }
    ++calls;
    for (std::size_t i = 0; i < named.count; ++i) {
        const Fault& fault = named.faults.at(i);
        if (function == fault.function && calls == fault.call) {
            return fault.error;
        }
    }
    return 0;
}

// Allocations are counted once the libraries the program needs have been
// loaded and set up, which is when this one is: they come before it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
bool countingAllocations = false;

// Whether this allocation is to fail; the faults are read before the
// first is counted, since reading them may allocate.
bool allocationFails()
{
    static long calls = 0;
    if (countingAllocations && errorNow("malloc", calls) != 0) {
        errno = ENOMEM;
        return true;
    }
    return false;
}

[[gnu::constructor]] void startCountingAllocations()
{
    static_cast<void>(namedFaults());
    countingAllocations = true;
}

template <typename Function>
Function real(const char* name)
{
    // dlsym gives the C library's own function as a void*.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

// The C library's headers give the parameters of these functions names
// reserved to it, which no definition may use.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
ssize_t write(int fd, const void* bytes, size_t size)
{
    static long calls = 0;
    if (fd == STDOUT_FILENO) {
        if (const int error = errorNow("write", calls); error != 0) {
            errno = error;
            return -1;
        }
    }
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return next(fd, bytes, size);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
ssize_t read(int fd, void* bytes, size_t size)
{
    static long calls = 0;
    if (fd == STDIN_FILENO) {
        if (const int error = errorNow("read", calls); error != 0) {
            errno = error;
            return -1;
        }
    }
    static const auto next = real<ssize_t (*)(int, void*, size_t)>("read");
    return next(fd, bytes, size);
}

// The programs wait only for their standard streams.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
int poll(pollfd* streams, nfds_t count, int timeout)
{
    static long calls = 0;
    if (const int error = errorNow("poll", calls); error != 0) {
        errno = error;
        return -1;
    }
    static const auto next = real<int (*)(pollfd*, nfds_t, int)>("poll");
    return next(streams, count, timeout);
}

// The allocator's own functions, the C library's or a sanitizer's, which
// dlsym finds without allocating.
// NOLINTBEGIN(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
void* malloc(size_t size)
{
    static const auto next = real<void* (*)(size_t)>("malloc");
    return allocationFails() ? nullptr : next(size);
}

void* calloc(size_t count, size_t size)
{
    static const auto next = real<void* (*)(size_t, size_t)>("calloc");
    return allocationFails() ? nullptr : next(count, size);
}

void* realloc(void* block, size_t size)
{
    static const auto next = real<void* (*)(void*, size_t)>("realloc");
    return allocationFails() ? nullptr : next(block, size);
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
// NOLINTEND(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)

}  // extern "C"
