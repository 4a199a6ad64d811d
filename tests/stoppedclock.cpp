// A stopped calendar clock for the tests, preloaded into a program
// (LD_PRELOAD) whose clock must stand still: time(), gettimeofday() and
// clock_gettime() for the real-time clocks give the moment that
// STOPPED_CLOCK names, a count of seconds since 1970-01-01 00:00:00 UTC
// ("1767225600" is 2026-01-01 00:00:00), on every call. The other clocks
// (monotonic, process and thread time), and every clock when STOPPED_CLOCK
// is not set, are the C library's.
//
// A moment that time_t cannot hold (one after 2038-01-19 03:14:07 where it
// has 32 bits) fails as the C library fails it: -1 and errno EOVERFLOW.
//
// It is built only with the tests; no program links it.
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <utility>

#include <dlfcn.h>
#include <sys/time.h>

namespace {

using Seconds = std::int64_t;

// The count of seconds that `text` is, as a whole; false when it is not one.
bool secondsOf(std::string_view text, Seconds& seconds)
{
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    return error == std::errc{} && stop == end;
}

// The moment the clock stands at; false when it runs as usual.
bool stopped(Seconds& seconds)
{
    static const char* const text = std::getenv("STOPPED_CLOCK");
    static Seconds moment = 0;
    static const bool valid = text != nullptr && secondsOf(text, moment);
    if (text != nullptr && !valid) {
        static_cast<void>(std::fprintf(stderr,
                                       "stoppedclock: STOPPED_CLOCK=\"%s\" is not a count of "
                                       "seconds since 1970-01-01 00:00:00 UTC\n",
                                       text));
        std::abort();
    }
    seconds = moment;
    return valid;
}

bool isRealTime(clockid_t clock)
{
    return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE;
}

// The C library's clock_gettime, by the name that the program calls: on a
// 32-bit machine whose time_t has 64 bits, the header renames it.
#ifdef __USE_TIME_BITS64
constexpr const char* realClockGettime = "__clock_gettime64";
#else
constexpr const char* realClockGettime = "clock_gettime";
#endif

}  // namespace

extern "C" {

// The C library's headers give the parameters of these functions names
// reserved to it, which no definition may use.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
time_t time(time_t* result) noexcept
{
    timespec now{};
    const time_t seconds = clock_gettime(CLOCK_REALTIME, &now) == 0 ? now.tv_sec : -1;
    if (result != nullptr) {
        *result = seconds;
    }
    return seconds;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
int gettimeofday(timeval* now, void* /*zone*/) noexcept
{
    timespec exact{};
    const int status = clock_gettime(CLOCK_REALTIME, &exact);
    if (status == 0) {
        now->tv_sec = exact.tv_sec;
        now->tv_usec = exact.tv_nsec / 1000;
    }
    return status;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
int clock_gettime(clockid_t clock, timespec* now) noexcept
{
    Seconds seconds = 0;
    if (isRealTime(clock) && stopped(seconds)) {
        if (!std::in_range<time_t>(seconds)) {
            errno = EOVERFLOW;
            return -1;
        }
        now->tv_sec = static_cast<time_t>(seconds);
        now->tv_nsec = 0;
        return 0;
    }
    using ClockGettime = int (*)(clockid_t, timespec*);
    // dlsym gives the C library's own function as a void*.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    static const auto real = reinterpret_cast<ClockGettime>(dlsym(RTLD_NEXT, realClockGettime));
    return real(clock, now);
}

}  // extern "C"
