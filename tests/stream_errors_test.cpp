// An output that cannot be written, an input that cannot be read, or memory
// that runs out is reported on standard error with status 1, never taken for
// success or for the end of input.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/process.h"

namespace {

using harness::programPath;
using harness::run;

struct Program {
    const char* name;
    std::string input;          // enough for a full run
    std::string beforeReading;  // what it prints before its first read
};

const Program allPrograms[] = {
    {"salestable", "1 1 5\n-13 0 0\n",
     "\nEnter salesperson no, product no, total cash earned (enter -13 to exit):\n"},
    {"bubbleshrink", "", ""},
    {"bubblestop", "", ""},
    {"dicetally", "", ""},
    {"phonesplit", "(555) 555-5555\n", "\nEnter telephone number in the form of (555) 555-5555 : "},
    {"ncompare", "a\nb\n1\n", "Enter the first string: "},
    {"caseconv", "abc\n", "\nEnter a string: "},
    {"floatsum", "1 2 3 4\n", "\nEnter 1. float value: "},
};

void PrintTo(const Program& program, std::ostream* os)
{
    *os << program.name;
}

std::string nameOf(const testing::TestParamInfo<Program>& test)
{
    return test.param.name;
}

class WriteError : public testing::TestWithParam<Program> {};

TEST_P(WriteError, IsReportedWithStatusOne)
{
    const Program& program = GetParam();
    const harness::Outcome outcome =
        run(programPath(program.name), {.input = program.input, .outputPath = "/dev/full"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, std::string(program.name) + ": write error: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(, WriteError, testing::ValuesIn(allPrograms), nameOf);

// Output of many blocks, every one of which fails: one message, and the
// program goes on to its end without writing more.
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

// The programs that read their input; the others never meet a read error.
std::vector<Program> readingPrograms()
{
    std::vector<Program> programs;
    for (const Program& program : allPrograms) {
        if (!program.beforeReading.empty()) {
            programs.push_back(program);
        }
    }
    return programs;
}

INSTANTIATE_TEST_SUITE_P(, ReadError, testing::ValuesIn(readingPrograms()), nameOf);

// AddressSanitizer maps far more address space than a memory limit leaves,
// and ends a program that runs out of memory by itself.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
constexpr bool addressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool addressSanitizer = false;
#endif

// A program given a line or a number far larger than the memory it may use.
struct Exhausting {
    const char* name;
    std::string inputPath;  // a line that never ends, or
    std::string input;      // the start of an input that ends in a huge number
    std::string printed;    // everything it prints before it runs out
};

constexpr std::size_t memoryLimit = std::size_t{32} << 20;
constexpr std::size_t hugeNumberDigits = 3 * memoryLimit;

void PrintTo(const Exhausting& program, std::ostream* os)
{
    *os << program.name;
}

const Exhausting exhaustingInputs[] = {
    {"phonesplit", "/dev/zero", "", "\nEnter telephone number in the form of (555) 555-5555 : "},
    {"ncompare", "/dev/zero", "", "Enter the first string: "},
    {"caseconv", "/dev/zero", "", "\nEnter a string: "},
};

class MemoryExhausted : public testing::TestWithParam<Exhausting> {};

TEST_P(MemoryExhausted, IsReportedWithStatusOneAfterWhatWasPrinted)
{
    if (addressSanitizer) {
        GTEST_SKIP() << "a memory limit leaves AddressSanitizer no room";
    }
    const Exhausting& program = GetParam();
    std::string input;
    if (program.inputPath.empty()) {
        input = program.input + std::string(hugeNumberDigits, '7');
    }
    const harness::Outcome outcome =
        run(programPath(program.name),
            {.input = input, .inputPath = program.inputPath, .memoryLimit = memoryLimit});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, std::string(program.name) + ": memory exhausted\n");
    EXPECT_EQ(outcome.out, program.printed);
}

INSTANTIATE_TEST_SUITE_P(, MemoryExhausted, testing::ValuesIn(exhaustingInputs),
                         [](const auto& test) { return std::string(test.param.name); });

// A word is never held whole: a number or any other word three times as long
// as the memory the program may use is read as it streams past, and the
// program goes on as it would after a short one.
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
};

class LongWords : public testing::TestWithParam<LongWord> {};

TEST_P(LongWords, AreReadInBoundedMemory)
{
    if (addressSanitizer) {
        GTEST_SKIP() << "a memory limit leaves AddressSanitizer no room";
    }
    const LongWord& word = GetParam();
    const harness::Outcome outcome =
        run(programPath(word.program),
            {.input = word.before + std::string(hugeNumberDigits, word.filling) + word.after,
             .memoryLimit = memoryLimit});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_TRUE(outcome.out.ends_with(word.ending)) << outcome.out;
}

INSTANTIATE_TEST_SUITE_P(, LongWords, testing::ValuesIn(longWords),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
