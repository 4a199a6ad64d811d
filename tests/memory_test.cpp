// Memory that runs out: a line whose block cannot grow, with no new handler
// and with one that makes room and returns, in a small block and in one
// that malloc maps on its own; and the programs' handler, which puts out
// what they printed before it says that memory ran out.
//
// Each runs in a child process, whose address space is limited to what it
// already holds (RLIMIT_AS) and whose free heap is taken, so that no block
// can grow; what it found is compared here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "console/console.h"
#include "console/line.h"
#include "tests/sanitizer.h"

namespace {

using harness::addressSanitizer;

constexpr std::size_t mebibyte = std::size_t{1} << 20;

// The bytes of address space the process has mapped.
std::size_t addressSpaceInUse()
{
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Lets the process map no more than it has: the soft limit, which it can
// raise again up to the hard one.
void limitAddressSpace()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = addressSpaceInUse();
    ::setrlimit(RLIMIT_AS, &limit);
}

void liftAddressSpaceLimit()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_AS, &limit);
}

// The free memory of the heap, taken in blocks of 4 KiB or more, so that
// malloc finds none for a larger block, and given back when asked.
class Ballast {
public:
    void takeAll()
    {
        for (std::size_t size = 64 * mebibyte; size >= 4096; size /= 2) {
            while (count_ < blocks_.size()) {
                // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
                void* const block = std::malloc(size);
                if (block == nullptr) {
                    break;
                }
                blocks_.at(count_++) = block;
            }
        }
    }

    void giveBack()
    {
        while (count_ > 0) {
            // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
            std::free(blocks_.at(--count_));
        }
    }

private:
    std::array<void*, 16384> blocks_{};
    std::size_t count_ = 0;
};

// The child's ballast, which its new handler gives back.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
Ballast ballast;

// No more memory for the child: nothing mapped beyond what it has, nothing
// left free in its heap.
void exhaustMemory()
{
    limitAddressSpace();
    ballast.takeAll();
}

void restoreMemory()
{
    ballast.giveBack();
    liftAddressSpaceLimit();
}

struct ChildOutcome {
    int status = -1;      // the exit status; -1 when it was killed
    std::string written;  // its standard output and standard error, in order
};

// Runs `body` in a child process whose standard output and standard error
// go to one file, and which writes what `body` gives and exits with status
// 0, unless `body` ends it first. A child that hangs is killed after half a
// minute.
ChildOutcome inChild(const std::function<std::string()>& body)
{
    // What this process has buffered would be written twice.
    static_cast<void>(std::fflush(nullptr));
    const int file = ::memfd_create("child-output", MFD_CLOEXEC);
    if (file < 0) {
        ADD_FAILURE() << "no file for the child's output";
        return {};
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "no child process";
        ::close(file);
        return {};
    }
    if (pid == 0) {
        constexpr unsigned mostSeconds = 30;
        ::alarm(mostSeconds);
        ::dup2(file, STDOUT_FILENO);
        ::dup2(file, STDERR_FILENO);
        std::string found;
        try {
            found = body();
        } catch (const std::exception& exception) {
            found = std::string("threw ") + exception.what() + "\n";
        }
        static_cast<void>(::write(STDOUT_FILENO, found.data(), found.size()));
        std::exit(0);
    }
    ChildOutcome outcome;
    int waitStatus = 0;
    ::waitpid(pid, &waitStatus, 0);
    outcome.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    std::array<char, 4096> buffer{};
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(file, buffer.data(), buffer.size(), at);
        if (got <= 0) {
            break;
        }
        outcome.written.append(buffer.data(), static_cast<std::size_t>(got));
        at += got;
    }
    ::close(file);
    return outcome;
}

// Whether the system holds a process to its address-space limit: qemu's
// user mode, for one, lets it be set and ignores it.
bool limitHolds()
{
    static const bool holds = [] {
        return inChild([] {
                   limitAddressSpace();
                   void* const block = ::mmap(nullptr, 64 * mebibyte, PROT_READ | PROT_WRITE,
                                              MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
                   return block == MAP_FAILED ? "refused" : "mapped";
               }).written == "refused";
    }();
    return holds;
}

// Why memory cannot be made to run out here, or nothing when it can.
std::string whyMemoryCannotRunOut()
{
    if (addressSanitizer) {
        return "a memory limit leaves AddressSanitizer no room";
    }
    if (!limitHolds()) {
        return "the address-space limit is not kept here";
    }
    return "";
}

// "the same", or where the line first differs from `expected`; and whether
// the NUL follows its bytes.
std::string compared(const console::Line& line, std::string_view expected)
{
    const std::string_view actual = line;
    if (actual.size() != expected.size()) {
        return std::to_string(actual.size()) + " bytes, not " + std::to_string(expected.size());
    }
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin());
    if (a != actual.end()) {
        return "differs at byte " + std::to_string(a - actual.begin());
    }
    return line.c_str()[line.size()] == '\0' ? "the same" : "the same, with no NUL after it";
}

struct Growth {
    const char* name;
    std::size_t before;  // the line's bytes when it cannot grow
    std::size_t added;   // the bytes appended then
};

void PrintTo(const Growth& growth, std::ostream* os)
{
    *os << growth.name;
}

// The bytes of a line that grows once: those it holds before, then those
// appended, each its own letter, so that a byte lost or moved shows.
std::string grown(const Growth& growth)
{
    return std::string(growth.before, 'a') + std::string(growth.added, 'b');
}

// The line's first block holds 128 bytes, and a block grows to twice its
// size, or to what is needed when that is more. malloc maps a block of a
// few hundred kilobytes or more on its own, which realloc grows by moving
// its pages.
const Growth growths[] = {
    {"small_block", 1000, 100'000},
    {"mapped_block", 3 * mebibyte, 2 * mebibyte},  // from 4 MiB to 8 MiB
};

// The new handler of the child: it gives back the memory taken and returns,
// as a handler that frees a cache would, and counts its calls. Called again
// and again, it finds that the growth fails with memory to spare, and gives
// up as operator new would without a handler.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
int handlerCalls = 0;

void makeRoom()
{
    constexpr int mostCalls = 10;
    if (++handlerCalls > mostCalls) {
        throw std::bad_alloc();
    }
    restoreMemory();
}

// Grows a line as `growth` says in a child whose memory has run out, with
// `handler` as its new handler. The child writes how often the handler was
// called and what the line then holds.
ChildOutcome growWithNoMemory(const Growth& growth, std::new_handler handler)
{
    return inChild([&] {
        const std::string bytes = grown(growth);
        console::Line line;
        line.append(bytes.data(), growth.before);
        std::set_new_handler(handler);
        exhaustMemory();
        line.append(bytes.data() + growth.before, growth.added);
        restoreMemory();
        return "handler calls: " + std::to_string(handlerCalls) +
               "\ngrown: " + compared(line, bytes) + "\n";
    });
}

class FailedGrowth : public testing::TestWithParam<Growth> {};

// With no new handler, a line that cannot grow ends the program, which
// would otherwise go on without the bytes it read.
TEST_P(FailedGrowth, AbortsWithoutAHandler)
{
    if (const std::string why = whyMemoryCannotRunOut(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const ChildOutcome outcome = growWithNoMemory(GetParam(), nullptr);
    EXPECT_EQ(outcome.status, -1);
    EXPECT_EQ(outcome.written, "");
}

// A handler that makes room and returns: the growth is tried again, and
// the line holds every byte.
TEST_P(FailedGrowth, IsTriedAgainAfterAHandlerThatMakesRoom)
{
    if (const std::string why = whyMemoryCannotRunOut(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const ChildOutcome outcome = growWithNoMemory(GetParam(), makeRoom);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.written, "handler calls: 1\ngrown: the same\n");
}

INSTANTIATE_TEST_SUITE_P(, FailedGrowth, testing::ValuesIn(growths),
                         testing::PrintToStringParamName());

// The programs' handler, set by console::start: when memory runs out while
// what the program printed is still in the output buffer, as when its
// input was all there and it never had to wait, it writes that out first,
// then says so, and the exit status is 1.
TEST(NewHandler, ShowsWhatWasPrintedThenSaysSo)
{
    if (const std::string why = whyMemoryCannotRunOut(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    for (const std::size_t size : {std::size_t{100'000}, 3 * mebibyte}) {
        SCOPED_TRACE("a line grown to " + std::to_string(size) + " bytes");
        const ChildOutcome outcome = inChild([&] {
            const console::Program program = {"grower", "Grows a line until memory runs out."};
            std::array<char, 7> name = {"grower"};
            std::array<char*, 2> arguments = {name.data(), nullptr};
            console::start(program, 1, arguments.data());
            console::print("Enter a string: ");
            console::print("%d bytes\n", 42);
            const std::string bytes(size, 'x');
            console::Line line;
            exhaustMemory();
            line.append(bytes.data(), bytes.size());
            restoreMemory();
            return std::string("grown with no memory\n");
        });
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.written, "Enter a string: 42 bytes\ngrower: memory exhausted\n");
    }
}

}  // namespace
