// A program for the tests of the page's WASI layer: it makes the calls that
// the console programs make only now and then (its arguments, poll on the
// standard streams, a sleep in poll, a read into two buffers at once, an
// exit status of its own), and prints what each gave.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <poll.h>
#include <sys/uio.h>

namespace {

long long millisecondsOf(const timespec& t)
{
    constexpr long long perSecond = 1000;
    constexpr long long nanosecondsPerMillisecond = 1000000;
    return t.tv_sec * perSecond + t.tv_nsec / nanosecondsPerMillisecond;
}

}  // namespace

int main(int argc, char* argv[])
{
    for (int i = 0; i < argc; ++i) {
        std::printf("argument %d: %s\n", i, argv[i]);
    }
    const char* const check = std::getenv("CHECK");
    std::printf("CHECK: %s\n", check != nullptr ? check : "(unset)");

    // The standard streams are ready at once, whatever the timeout.
    pollfd streams[] = {{0, POLLIN, 0}, {1, POLLOUT, 0}};
    const int ready = poll(streams, 2, -1);
    std::printf("ready: %d, input %s, output %s\n", ready,
                (streams[0].revents & POLLIN) != 0 ? "readable" : "not readable",
                (streams[1].revents & POLLOUT) != 0 ? "writable" : "not writable");

    // With nothing to watch, poll waits for its timeout.
    constexpr int sleepMilliseconds = 50;
    timespec before{};
    timespec after{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    poll(nullptr, 0, sleepMilliseconds);
    clock_gettime(CLOCK_MONOTONIC, &after);
    const long long slept = millisecondsOf(after) - millisecondsOf(before);
    std::printf("slept for the timeout: %s\n", slept >= sleepMilliseconds ? "yes" : "no");

    // One read fills two buffers, the first before the second.
    std::array<char, 4> first{};
    std::array<char, 8> second{};
    std::array<iovec, 2> buffers{{{first.data(), first.size()}, {second.data(), second.size()}}};
    const ssize_t got = readv(0, buffers.data(), static_cast<int>(buffers.size()));
    const auto firstSize = static_cast<ssize_t>(first.size());
    const auto firstCount = static_cast<int>(got < firstSize ? got : firstSize);
    const auto secondCount = static_cast<int>(got > firstSize ? got - firstSize : 0);
    std::printf("read into two buffers: %zd bytes, \"%.*s\" and \"%.*s\"\n", got, firstCount,
                first.data(), secondCount, second.data());

    // The last argument is the exit status.
    return argc > 1 ? std::atoi(argv[argc - 1]) : 0;
}
