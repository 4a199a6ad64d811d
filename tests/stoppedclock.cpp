// A stopped calendar clock for the tests, preloaded into a program
// (LD_PRELOAD) whose clock must stand still: time(), gettimeofday() and
// clock_gettime() for the real-time clocks give the moment that
// STOPPED_CLOCK names, as "2026-01-01 00:00:00" in UTC, on every call. The
// other clocks (monotonic, process and thread time), and every clock when
// STOPPED_CLOCK is not set, are the C library's.
//
// It is built only with the tests; no program links it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>
#include <sys/time.h>

namespace {

// Seconds since 1970-01-01 00:00:00 UTC of a moment written as
// "YYYY-MM-DD HH:MM:SS"; false when the text is not such a moment.
bool secondsOf(const char* text, time_t& seconds)
{
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    long hour = 0;
    long minute = 0;
    long second = 0;
    // Six fields converted, and the date then checked, are all a test's
    // own setting needs.
    constexpr int fields = 6;
    // NOLINTNEXTLINE(cert-err34-c)
    if (std::sscanf(text, "%d-%u-%u %ld:%ld:%ld", &year, &month, &day, &hour, &minute, &second) !=
        fields) {
        return false;
    }
    namespace chrono = std::chrono;
    const chrono::year_month_day date{chrono::year{year}, chrono::month{month}, chrono::day{day}};
    if (!date.ok()) {
        return false;
    }
    const auto moment = chrono::sys_days{date} + chrono::hours{hour} + chrono::minutes{minute} +
                        chrono::seconds{second};
    seconds = moment.time_since_epoch().count();
    return true;
}

// The moment the clock stands at; false when it runs as usual.
bool stopped(time_t& seconds)
{
    static const char* const text = std::getenv("STOPPED_CLOCK");
    static time_t moment = 0;
    static const bool valid = text != nullptr && secondsOf(text, moment);
    if (text != nullptr && !valid) {
        static_cast<void>(std::fprintf(
            stderr, "stoppedclock: STOPPED_CLOCK=\"%s\" is not YYYY-MM-DD HH:MM:SS\n", text));
        std::abort();
    }
    seconds = moment;
    return valid;
}

bool isRealTime(clockid_t clock)
{
    return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE;
}

}  // namespace

extern "C" {

// The C library's headers give the parameters of these functions names
// reserved to it, which no definition may use.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
time_t time(time_t* result) noexcept
{
    time_t seconds = 0;
    if (!stopped(seconds)) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        seconds = now.tv_sec;
    }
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
    now->tv_sec = exact.tv_sec;
    now->tv_usec = exact.tv_nsec / 1000;
    return status;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
int clock_gettime(clockid_t clock, timespec* now) noexcept
{
    time_t seconds = 0;
    if (isRealTime(clock) && stopped(seconds)) {
        now->tv_sec = seconds;
        now->tv_nsec = 0;
        return 0;
    }
    using ClockGettime = int (*)(clockid_t, timespec*);
    // dlsym gives the C library's own function as a void*.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    static const auto real = reinterpret_cast<ClockGettime>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real(clock, now);
}

}  // extern "C"
