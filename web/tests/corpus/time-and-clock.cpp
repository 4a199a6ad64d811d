// time() and clock() measure work; nothing printed depends on when or how fast it runs.
#include <cstdio>
#include <ctime>

// Times a summing loop by processor clock and by calendar, prints only yes or no about the
// readings, and then formats a fixed date.
int main()
{
    std::time_t started = std::time(nullptr);
    std::clock_t cpuStart = std::clock();
    long long sum = 0;
    for (int i = 1; i <= 20000000; ++i) {
        sum += i % 7;
    }
    std::clock_t cpuEnd = std::clock();
    std::time_t finished = std::time(nullptr);
    // The cast keeps the division from dropping fractions of a second.
    double seconds = static_cast<double>(cpuEnd - cpuStart) / CLOCKS_PER_SEC;
    std::printf("sum %lld\n", sum);
    std::printf("the clock went forward: %s\n", cpuEnd >= cpuStart && seconds >= 0 ? "yes" : "no");
    std::printf("the calendar went forward: %s\n", finished >= started ? "yes" : "no");
    std::printf("it is after the year 2000: %s\n", started > 946684800 ? "yes" : "no");
    std::tm fixed{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 29 February 2024.
    fixed.tm_year = 2024 - 1900;
    fixed.tm_mon = 1;
    fixed.tm_mday = 29;
    fixed.tm_hour = 12;
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &fixed);
    std::printf("a fixed date: %s\n", text);
    return 0;
}
