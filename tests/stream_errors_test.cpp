// An output that cannot be written, an input that cannot be read, or memory
// that runs out is reported on standard error with status 1, never taken for
// success or for the end of input.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/process.h"
#include "tests/programs.h"
#include "tests/sanitizer.h"

namespace {

using harness::Program;
using harness::programPath;
using harness::readingPrograms;
using harness::run;
using namespace std::chrono_literals;

class WriteError : public testing::TestWithParam<Program> {};

TEST_P(WriteError, IsReportedWithStatusOne)
{
    const Program& program = GetParam();
    const harness::Outcome outcome =
        run(programPath(program.name), {.input = program.input, .outputPath = "/dev/full"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, std::string(program.name) + ": write error: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(, WriteError, testing::ValuesIn(harness::programTable()),
                         testing::PrintToStringParamName());

// Output of many blocks, every one of which would fail: the first failure
// is reported, once, and ends the program.
TEST(ManyBlocksNotWritten, AreReportedOnce)
{
    std::string entries;
    for (int i = 0; i < 20000; ++i) {
        entries += "1 1 5\n";
    }
    const std::pair<const char*, std::string> runs[] = {
        {"salestable", entries + "-13 0 0\n"},
        {"caseconv", std::string(1'000'000, 'a') + "\n"},
    };
    for (const auto& [name, input] : runs) {
        SCOPED_TRACE(name);
        const harness::Outcome outcome =
            run(programPath(name), {.input = input, .outputPath = "/dev/full"});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, std::string(name) + ": write error: No space left on device\n");
    }
}

class ReadError : public testing::TestWithParam<Program> {};

TEST_P(ReadError, IsReportedWithStatusOneAfterWhatWasPrinted)
{
    const Program& program = GetParam();
    const harness::Outcome outcome = run(programPath(program.name), {.inputPath = "/"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, std::string(program.name) + ": read error: Is a directory\n");
    EXPECT_EQ(outcome.out, program.beforeReading);
}

// Only the programs that read their input meet a read error.
INSTANTIATE_TEST_SUITE_P(, ReadError, testing::ValuesIn(readingPrograms()),
                         testing::PrintToStringParamName());

// The first write that fails ends the program at once: nothing it wrote
// afterwards could reach anyone. Its input is a pipe kept open with nothing
// in it yet, so a program that went on to read would wait here for ever.
struct Unwritable {
    const char* name;
    harness::Streams streams;
    std::string reason;
};

void PrintTo(const Unwritable& output, std::ostream* os)
{
    *os << output.name;
}

const Unwritable unwritableOutputs[] = {
    {"pipe_without_reader", {.outputUnread = true}, "Broken pipe"},
    {"full_disk", {.outputPath = "/dev/full"}, "No space left on device"},
};

class FirstWriteError : public testing::TestWithParam<std::tuple<Program, Unwritable>> {};

TEST_P(FirstWriteError, EndsTheRunBeforeAnyRead)
{
    const auto& [program, output] = GetParam();
    harness::Streams streams = output.streams;
    streams.inputKeptOpen = true;
    const harness::Outcome outcome = run(programPath(program.name), streams, {"LC_ALL=C"}, 5s);
    EXPECT_FALSE(outcome.timedOut) << "it read on after its output failed";
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, std::string(program.name) + ": write error: " + output.reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(, FirstWriteError,
                         testing::Combine(testing::ValuesIn(readingPrograms()),
                                          testing::ValuesIn(unwritableOutputs)),
                         harness::joinedNames);

// A read or write that fails, as a stream can fail once (tests/failonce.cpp
// makes it so): an interruption by a signal, or a stream that is not ready,
// is waited out and changes nothing; a real error is reported and ends the
// program there, with nothing written after it. The wait for a stream that
// is not ready is made again when a signal interrupts it, and one that fails
// is reported as the read or the write it was for.
struct Fault {
    const char* name;
    const char* failOnce;
    bool reading;        // a fault of reading, which only the reading programs meet
    std::string reason;  // the error reported, or nothing when it changes nothing
};

void PrintTo(const Fault& fault, std::ostream* os)
{
    *os << fault.name;
}

const Fault faults[] = {
    {"write_interrupted", "write 1 EINTR", false, ""},
    {"write_not_ready", "write 1 EAGAIN", false, ""},
    {"read_interrupted", "read 1 EINTR", true, ""},
    {"read_not_ready", "read 1 EAGAIN", true, ""},
    {"write_failing", "write 1 EIO", false, "Input/output error"},
    {"read_failing", "read 1 EIO", true, "Input/output error"},
    {"wait_to_write_interrupted", "write 1 EAGAIN, poll 1 EINTR", false, ""},
    {"wait_to_write_interrupted_twice", "write 1 EAGAIN, poll 1 EINTR, poll 2 EINTR", false, ""},
    {"wait_to_read_interrupted", "read 1 EAGAIN, poll 1 EINTR", true, ""},
    {"wait_to_write_failing", "write 1 EAGAIN, poll 1 ENOMEM", false, "Cannot allocate memory"},
    {"wait_to_read_failing", "read 1 EAGAIN, poll 1 ENOMEM", true, "Cannot allocate memory"},
    {"wait_to_read_failing_after_an_interruption", "read 1 EAGAIN, poll 1 EINTR, poll 2 ENOMEM",
     true, "Cannot allocate memory"},
};

// Every program with each fault it can meet: a program that reads nothing
// meets no fault of reading.
std::vector<std::tuple<Program, Fault>> faultsMet()
{
    std::vector<std::tuple<Program, Fault>> met;
    for (const Program& program : harness::programTable()) {
        for (const Fault& fault : faults) {
            if (program.reads() || !fault.reading) {
                met.emplace_back(program, fault);
            }
        }
    }
    return met;
}

class OneFault : public testing::TestWithParam<std::tuple<Program, Fault>> {};

TEST_P(OneFault, IsWaitedOutOrEndsTheRun)
{
    const auto& [program, fault] = GetParam();
    // Both runs in the same locale and at the same moment (2026-01-01
    // 00:00:00 UTC), so that they differ by the fault alone: dicetally's
    // counts follow the clock.
    std::vector<std::string> environment = {"LC_ALL=C", "STOPPED_CLOCK=1767225600"};
    const harness::Outcome expected =
        run(programPath(program.name), {.input = program.input}, environment);
    environment.push_back(std::string("FAIL_ONCE=") + fault.failOnce);
    const harness::Outcome outcome =
        run(programPath(program.name), {.input = program.input}, environment);
    if (fault.reason.empty()) {
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(outcome.out, expected.out);
    } else {
        EXPECT_EQ(outcome.status, 1);
        const char* const what = fault.reading ? ": read error: " : ": write error: ";
        EXPECT_EQ(outcome.err, program.name + (what + fault.reason) + "\n");
        // A failed write is the program's first, and nothing comes after it.
        EXPECT_EQ(outcome.out, fault.reading ? program.beforeReading : "");
    }
}

INSTANTIATE_TEST_SUITE_P(, OneFault, testing::ValuesIn(faultsMet()), harness::joinedNames);

// The screen is cleared by writing to the terminal, and a clear that fails
// fails as any write does: reported, and nothing written after it. For
// salestable, a prompt that cannot be written is followed by no clear before
// a report.
struct FailedOnTerminal {
    const char* name;
    const char* program;
    const char* failOnce;
    std::string typed;   // typed before the program reads
    std::string screen;  // all the terminal shows
};

void PrintTo(const FailedOnTerminal& run, std::ostream* os)
{
    *os << run.name;
}

const std::string clearScreen = "\x1B[H\x1B[2J";

const FailedOnTerminal failedOnTerminal[] = {
    {"salestable_clear", "salestable", "write 1 EIO", "2 3 100\n-13 0 0\n", ""},
    {"salestable_prompt", "salestable", "write 2 EIO", "2 3 100\n-13 0 0\n", clearScreen},
    {"bubbleshrink_clear", "bubbleshrink", "write 1 EIO", "", ""},
    {"bubblestop_clear", "bubblestop", "write 1 ENOSPC", "", ""},
    {"caseconv_clear", "caseconv", "write 1 EIO", "abc\n", ""},
    {"floatsum_clear", "floatsum", "write 1 EAGAIN", "1 2 3 4\n", ""},
};

class FailureOnTerminal : public testing::TestWithParam<FailedOnTerminal> {};

TEST_P(FailureOnTerminal, EndsTheRunWithNothingAfterIt)
{
    const FailedOnTerminal& c = GetParam();
    harness::Dialogue dialogue(
        programPath(c.program), harness::Dialogue::Channel::terminal,
        {.environment = {"LC_ALL=C", "TERM=xterm", std::string("FAIL_ONCE=") + c.failOnce},
         .echo = false});
    dialogue.send(c.typed);
    const int status = dialogue.wait();
    if (std::string_view(c.failOnce).ends_with("EAGAIN")) {
        // Waited out: the screen is cleared and the run goes on.
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(dialogue.output().starts_with(clearScreen)) << dialogue.output();
        return;
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(dialogue.output(), c.screen);
    EXPECT_TRUE(dialogue.errors().starts_with(std::string(c.program) + ": write error: "))
        << dialogue.errors();
}

INSTANTIATE_TEST_SUITE_P(, FailureOnTerminal, testing::ValuesIn(failedOnTerminal),
                         testing::PrintToStringParamName());

// A diagnostic that cannot be written either leaves the exit status to say
// what happened.
TEST(UnwritableErrors, LeaveTheStatus)
{
    const harness::Outcome outcome =
        run(programPath("dicetally"), {.outputPath = "/dev/full", .errorPath = "/dev/full"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_FALSE(outcome.timedOut);
}

using harness::addressSanitizer;

// A program given a line, or a word, far larger than the memory it may use:
// /dev/zero gives NUL bytes without end, and no white space or newline.
class MemoryExhausted : public testing::TestWithParam<Program> {};

TEST_P(MemoryExhausted, IsReportedWithStatusOneAfterWhatWasPrinted)
{
    if (addressSanitizer) {
        GTEST_SKIP() << "a memory limit leaves AddressSanitizer no room";
    }
    constexpr std::size_t memoryLimit = std::size_t{32} << 20;
    const Program& program = GetParam();
    const harness::Outcome outcome =
        run(programPath(program.name), {.inputPath = "/dev/zero", .memoryLimit = memoryLimit});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, std::string(program.name) + ": memory exhausted\n");
    EXPECT_EQ(outcome.out, program.beforeReading);
}

INSTANTIATE_TEST_SUITE_P(, MemoryExhausted, testing::ValuesIn(readingPrograms()),
                         testing::PrintToStringParamName());

// A line or a word is held once: a line, a number or any other word of
// 100 MB takes about 100 MB more than the program's ordinary run, never
// twice as much, and the program goes on as it would after a short one.
struct LongWord {
    const char* name;
    const char* program;
    std::string before;  // the input before the word
    char filling;        // the byte the word is made of
    std::string after;   // the input after it
    std::string ending;  // how the program's output ends
};

void PrintTo(const LongWord& word, std::ostream* os)
{
    *os << word.name;
}

constexpr std::size_t longWordSize = std::size_t{100} << 20;

const std::string salestableEnd =
    "\n    Total ($):           0          100            0            0\n\n\n";

const LongWord longWords[] = {
    {"salestable_number", "salestable", "2 3 100\n", '7', " 1 1\n-13 0 0\n", salestableEnd},
    {"salestable_letters", "salestable", "2 3 100\n", 'x', "\n-13 0 0\n", salestableEnd},
    {"salestable_nul_bytes", "salestable", "2 3 100\n", '\0', "\n-13 0 0\n", salestableEnd},
    {"ncompare_count", "ncompare", "a\nb\n", '9', "\n",
     "\nThe first string is less than the second string...\n\n"},
    {"floatsum_number", "floatsum", "1 2 ", '7', "\n3 4\n", "\n\nThe sum of all: 10.0000\n\n"},
    {"floatsum_fraction", "floatsum", "1 2 3 0.", '0', "1\n", "\n\nThe sum of all: 6.0000\n\n"},
    // Lines
    {"caseconv_line", "caseconv", "", 'x', "\n", "xxxx\n\n\n"},
    {"ncompare_first_line", "ncompare", "", 'a', "\nb\n1\n",
     "\nThe first string is less than the second string...\n\n"},
    {"phonesplit_number", "phonesplit", "(1) 0", '0', "5-5\n",
     "\nArea code : 1\nTelephone number : 55\n\n"},
};

class LongLinesAndWords : public testing::TestWithParam<LongWord> {};

TEST_P(LongLinesAndWords, TakeTheirOwnSizeInMemory)
{
    if (addressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer holds memory of its own for every block";
    }
    const LongWord& word = GetParam();
    const harness::Outcome ordinary =
        run(programPath(word.program), {.input = word.before + word.filling + word.after});
    const harness::Outcome outcome =
        run(programPath(word.program),
            {.input = word.before + std::string(longWordSize, word.filling) + word.after});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_TRUE(outcome.out.ends_with(word.ending)) << outcome.out;
    EXPECT_LE(outcome.peakMemory, ordinary.peakMemory + longWordSize * 11 / 10)
        << "an ordinary run takes " << ordinary.peakMemory;
}

INSTANTIATE_TEST_SUITE_P(, LongLinesAndWords, testing::ValuesIn(longWords),
                         testing::PrintToStringParamName());

}  // namespace
