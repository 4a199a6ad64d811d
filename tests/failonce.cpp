// A stand-in for the C library's read() and write(), preloaded into the
// programs that the process tests run (LD_PRELOAD), which makes one call on
// standard input or output fail as FAIL_ONCE says: "write 1 EIO" makes the
// first write() to standard output fail with EIO, "read 2 EINTR" the second
// read() of standard input fail as a signal would interrupt it. The call
// writes or reads nothing. Every other call, those on standard error among
// them, and every call when FAIL_ONCE is not set, is the C library's own.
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
    constexpr std::array<std::pair<std::string_view, int>, 6> errors = {{
        {"EIO", EIO},
        {"ENOSPC", ENOSPC},
        {"EPIPE", EPIPE},
        {"EAGAIN", EAGAIN},
        {"EINTR", EINTR},
        {"EBADF", EBADF},
    }};
    for (const auto& [errorName, number] : errors) {
        if (errorName == name) {
            return number;
        }
    }
    return 0;
}

// The fault that FAIL_ONCE names, read once; none when it is not set.
const Fault* fault()
{
    static const Fault* const named = [] {
        static Fault parsed;
        const char* const text = std::getenv("FAIL_ONCE");
        if (text == nullptr) {
            return static_cast<const Fault*>(nullptr);
        }
        std::array<char, 16> error{};
        // Three fields, the function's name and the error's within their
        // buffers: all a test's own setting needs.
        // NOLINTNEXTLINE(cert-err34-c)
        if (std::sscanf(text, "%7s %ld %15s", parsed.function, &parsed.call, error.data()) != 3 ||
            (parsed.error = errorNamed(error.data())) == 0) {
            static_cast<void>(std::fprintf(
                stderr, "failonce: FAIL_ONCE=\"%s\" is not \"read|write N ERROR\"\n", text));
            std::abort();
        }
        return static_cast<const Fault*>(&parsed);
    }();
    return named;
}

// Whether this call of `function` is the one to fail; counts the calls.
bool failsNow(std::string_view function, long& calls)
{
    const Fault* const chosen = fault();
    return chosen != nullptr && function == chosen->function && ++calls == chosen->call;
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
    if (fd == STDOUT_FILENO && failsNow("write", calls)) {
        errno = fault()->error;
        return -1;
    }
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return next(fd, bytes, size);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
ssize_t read(int fd, void* bytes, size_t size)
{
    static long calls = 0;
    if (fd == STDIN_FILENO && failsNow("read", calls)) {
        errno = fault()->error;
        return -1;
    }
    static const auto next = real<ssize_t (*)(int, void*, size_t)>("read");
    return next(fd, bytes, size);
}

}  // extern "C"
