// Memory that runs out: a line read whose block cannot grow, with no new
// handler, with one that makes room and returns and with one that throws,
// in a small block and in one that malloc maps on its own; the programs'
// handler, which puts out what they printed before it says that memory ran
// out; and each program whose first allocation, or any other of its run,
// fails.
//
// The first kinds run in a child process, whose address space is limited
// to what it already holds (RLIMIT_AS) and whose free heap is taken, so
// that no block can grow; what it found is compared here. The programs run
// with the stand-in of tests/failonce.cpp, which fails the allocation that
// a test names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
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
#include "console/streams.h"
#include "tests/process.h"
#include "tests/programs.h"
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
    int status = -1;      // the exit status; -1 when a signal ended it
    int signal = 0;       // the signal that ended it
    std::string written;  // its standard output and standard error, in order
};

// Runs `body` in a child process whose standard output and standard error
// go to one file, and which writes what `body` gives and exits with status
// 0, unless `body` ends it first. An exception that leaves `body` is
// written as "threw" and its text, unless `uncaught`. A child that hangs is
// killed after half a minute.
ChildOutcome inChild(const std::function<std::string()>& body, bool uncaught = false)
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
        if (uncaught) {
            // An exception that leaves a noexcept function ends the program.
            found = [&]() noexcept { return body(); }();
        } else {
            try {
                found = body();
            } catch (const std::exception& exception) {
                found = std::string("threw ") + exception.what() + "\n";
            }
        }
        static_cast<void>(::write(STDOUT_FILENO, found.data(), found.size()));
        std::exit(0);
    }
    ChildOutcome outcome;
    int waitStatus = 0;
    ::waitpid(pid, &waitStatus, 0);
    outcome.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    outcome.signal = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0;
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

// "the same", or where the line first differs from `expected`.
std::string compared(std::string_view line, std::string_view expected)
{
    if (line.size() != expected.size()) {
        return std::to_string(line.size()) + " bytes, not " + std::to_string(expected.size());
    }
    const auto [a, e] = std::mismatch(line.begin(), line.end(), expected.begin());
    if (a != line.end()) {
        return "differs at byte " + std::to_string(a - line.begin());
    }
    return "the same";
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

// A line grows to twice its size, or to what is needed when that is more.
// malloc maps a block of a few hundred kilobytes or more on its own.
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

// The line that the reader is fed: `before` bytes, then, once memory has run
// out, the rest. Read in the child alone.
struct Line {
    std::string bytes;
    std::size_t before = 0;
    std::size_t at = 0;
};
Line fed;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

std::size_t giveUntilMemoryRunsOut(char* buffer, std::size_t size)
{
    if (fed.at == fed.before) {
        exhaustMemory();
    }
    const std::size_t end = fed.at < fed.before ? fed.before : fed.bytes.size();
    const std::size_t count = fed.bytes.copy(buffer, std::min(size, end - fed.at), fed.at);
    fed.at += count;
    return count;
}

// Reads a line as `growth` says in a child whose memory runs out once the
// bytes before have been read, with `handler` as its new handler. The child
// writes how often the handler was called and what the line then holds;
// when the growth throws, what the line kept of its bytes.
ChildOutcome readWithNoMemory(const Growth& growth, std::new_handler handler, bool uncaught = false)
{
    return inChild(
        [&] {
            fed = {grown(growth) + "\n", growth.before, 0};
            console::setStreams(
                giveUntilMemoryRunsOut, [](const char* /*bytes*/, std::size_t /*size*/) {}, "|");
            const std::string& bytes = fed.bytes;
            std::string line;
            std::set_new_handler(handler);
            try {
                console::readLine(line);
            } catch (const std::bad_alloc&) {
                restoreMemory();
                if (uncaught) {
                    throw;
                }
                line += '!';
                return "threw; kept: " + compared(line, bytes.substr(0, line.size() - 1) + "!") +
                       (line.size() > growth.before ? "\n" : ", too few\n");
            }
            restoreMemory();
            return "handler calls: " + std::to_string(handlerCalls) +
                   "\ngrown: " + compared(line, grown(growth)) + "\n";
        },
        uncaught);
}

class FailedGrowth : public testing::TestWithParam<Growth> {};

// With no new handler, operator new throws, and a program that does not
// catch it is aborted, as one that went on without the bytes it read would
// be wrong.
TEST_P(FailedGrowth, AbortsWithoutAHandler)
{
    if (const std::string why = whyMemoryCannotRunOut(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const ChildOutcome outcome = readWithNoMemory(GetParam(), nullptr, true);
    EXPECT_EQ(outcome.signal, SIGABRT);
    EXPECT_EQ(outcome.written.find("grown"), std::string::npos) << outcome.written;
}

// A handler that makes room and returns: the growth is tried again, and
// the line holds every byte.
TEST_P(FailedGrowth, IsTriedAgainAfterAHandlerThatMakesRoom)
{
    if (const std::string why = whyMemoryCannotRunOut(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const ChildOutcome outcome = readWithNoMemory(GetParam(), makeRoom);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.written, "handler calls: 1\ngrown: the same\n");
}

// A handler that throws: the line keeps the bytes it held, and takes more
// afterwards, without writing past its block.
TEST_P(FailedGrowth, LeavesTheLineWholeAfterAHandlerThatThrows)
{
    if (const std::string why = whyMemoryCannotRunOut(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const ChildOutcome outcome = readWithNoMemory(GetParam(), [] { throw std::bad_alloc(); });
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.written, "threw; kept: the same\n");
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
            const console::Program program = {"grower", "a growing line",
                                              "Grows a line until memory runs out."};
            std::array<char, 7> name = {"grower"};
            std::array<char*, 2> arguments = {name.data(), nullptr};
            console::start(program, 1, arguments.data());
            console::print("Enter a string: ");
            console::print("%d bytes\n", 42);
            const std::string bytes(size, 'x');
            std::string line;
            exhaustMemory();
            line.append(bytes);
            restoreMemory();
            return std::string("grown with no memory\n");
        });
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.written, "Enter a string: 42 bytes\ngrower: memory exhausted\n");
    }
}

using harness::programPath;

// What a program does with its ordinary input in a UTF-8 locale, where the
// report draws its bars as U+2502, with its clock stopped, when the
// allocation `failOnce` names fails (as tests/failonce.cpp takes it), if
// any.
harness::Outcome runUtf8(const harness::Program& program, const std::string& failOnce = "")
{
    std::vector<std::string> environment = {"LC_ALL=C.UTF-8", "TERM=xterm",
                                            "STOPPED_CLOCK=1000000000"};
    if (!failOnce.empty()) {
        environment.push_back("FAIL_ONCE=" + failOnce);
    }
    return harness::run(programPath(program.name), {.input = program.input}, environment);
}

class FailedAllocations : public testing::TestWithParam<harness::Program> {};

// Each allocation of a run failed in turn, from the first on: the run goes
// on as usual, as when the C++ library's reserve for exceptions cannot be
// had, or says that memory ran out after what it printed, with status 1.
// Nothing is allocated before console::start(), which would end the program
// with no word; and the locale is never taken for one without the vertical bar.
TEST_P(FailedAllocations, AreMemoryExhaustedOrNothing)
{
    if (addressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer allocates on its own";
    }
    const harness::Program& program = GetParam();
    const harness::Outcome ordinary = runUtf8(program);
    ASSERT_EQ(ordinary.status, 0);
    int exhausted = 0;  // the runs that said so
    constexpr int allocations = 40;
    for (int call = 1; call <= allocations; ++call) {
        SCOPED_TRACE("allocation " + std::to_string(call));
        const harness::Outcome outcome =
            runUtf8(program, "malloc " + std::to_string(call) + " ENOMEM");
        if (outcome.status == 0) {
            EXPECT_EQ(outcome.err, "");
            EXPECT_EQ(outcome.out, ordinary.out);
            continue;
        }
        // The first that matters is the first or the second: before the
        // program's own, there may be only the exceptions' reserve.
        EXPECT_TRUE(exhausted > 0 || call <= 2) << "allocations before the first that fails";
        ++exhausted;
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, std::string(program.name) + ": memory exhausted\n");
        EXPECT_TRUE(ordinary.out.starts_with(outcome.out)) << outcome.out;
    }
}

INSTANTIATE_TEST_SUITE_P(, FailedAllocations, testing::ValuesIn(harness::programTable()),
                         testing::PrintToStringParamName());

// A program may allocate nothing on its ordinary run (dicetally, and caseconv
// on a short line), but one that holds a line longer than a string keeps in
// itself does: the failed allocation reaches it, and it says so.
TEST(FailedAllocation, OfALongLineIsMemoryExhausted)
{
    if (addressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer allocates on its own";
    }
    int exhausted = 0;
    for (int call = 1; call <= 2; ++call) {
        const harness::Outcome outcome =
            harness::run(programPath("caseconv"), {.input = std::string(100, 'x') + "\n"},
                         {"LC_ALL=C", "FAIL_ONCE=malloc " + std::to_string(call) + " ENOMEM"});
        exhausted += outcome.err == "caseconv: memory exhausted\n" ? 1 : 0;
    }
    EXPECT_EQ(exhausted, 1);
}

}  // namespace
