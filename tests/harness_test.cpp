// The harness itself, where a fault would reach past the test that meets
// it: a program killed or ended by a signal is reaped, and its process
// number is then free for any other process, which no later kill may reach;
// and a stopped clock set wrongly is refused, never taken for another
// moment.
#include <gtest/gtest.h>

#include <csignal>
#include <exception>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/process.h"

namespace {

using namespace std::chrono_literals;

// How the check in its own namespace of process numbers ends.
enum Verdict { spared = 0, killed = 1, broken = 2, noNamespace = 3 };

// Makes `number` the next process number that the namespace gives.
bool nextNumberIs(int number)
{
    const int fd = ::open("/proc/sys/kernel/ns_last_pid", O_WRONLY | O_CLOEXEC);
    const std::string last = std::to_string(number - 1);
    const bool written =
        fd >= 0 && ::write(fd, last.data(), last.size()) == static_cast<ssize_t>(last.size());
    ::close(fd);
    return written;
}

// Run as process 1 of a new namespace, whose first child is process 2: a
// dialogue whose program never ends by itself is killed on its timeout,
// then another process is given the program's number, and then the
// dialogue ends. That process must still be there to be stopped.
Verdict bystanderOfAKilledProgram()
{
    pid_t bystander = -1;
    try {
        harness::Dialogue dialogue(harness::programPath("salestable"),
                                   harness::Dialogue::Channel::pipes);
        if (dialogue.wait(0ms) != -1 || !nextNumberIs(2)) {
            return broken;
        }
        bystander = ::fork();
        if (bystander == 0) {
            ::pause();
            ::_exit(0);
        }
        if (bystander != 2) {
            return broken;
        }
    } catch (const std::exception&) {
        return broken;
    }
    ::kill(bystander, SIGTERM);
    int status = 0;
    ::waitpid(bystander, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? killed : spared;
}

TEST(Harness, KillsNoProcessThatTakesTheNumberOfAReapedProgram)
{
    const pid_t outer = ::fork();
    ASSERT_GE(outer, 0);
    if (outer == 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) {
            ::_exit(noNamespace);
        }
        const pid_t first = ::fork();
        if (first == 0) {
            ::_exit(bystanderOfAKilledProgram());
        }
        int status = 0;
        ::waitpid(first, &status, 0);
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : broken);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(outer, &status, 0), outer);
    ASSERT_TRUE(WIFEXITED(status));
    const int verdict = WEXITSTATUS(status);
    if (verdict == noNamespace) {
        GTEST_SKIP() << "no namespace of process numbers can be made here";
    }
    EXPECT_EQ(verdict, spared) << (verdict == killed ? "the dialogue's end killed another process"
                                                     : "the check went wrong before its end");
}

// Anything but a whole count of seconds, such as the date that a count
// stands for, stops the program before it reads the clock.
TEST(StoppedClock, TakesOnlyACountOfSeconds)
{
    for (const std::string setting : {"2026-01-01 00:00:00", "1767225600 ", "0x10", "", "-"}) {
        SCOPED_TRACE(setting);
        const harness::Outcome outcome = harness::run(harness::programPath("dicetally"), {},
                                                      {"LC_ALL=C", "STOPPED_CLOCK=" + setting});
        EXPECT_EQ(outcome.status, -1);
        EXPECT_EQ(outcome.err, "stoppedclock: STOPPED_CLOCK=\"" + setting +
                                   "\" is not a count of seconds since 1970-01-01 00:00:00 UTC\n");
    }
}

}  // namespace
