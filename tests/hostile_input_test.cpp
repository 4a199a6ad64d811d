// A safety net, not a check of what the programs print: whatever a person
// or a pipe gives them, the programs that read end by themselves, with
// status 0, output that ends with a newline and nothing on standard error.
// These catch a crash, a hang or an abort on input no one thought of; what
// the programs print for each kind of input is checked by their golden
// cases and by the console library's own tests. The programs that read
// nothing cannot meet such input: they are checked never to read at all.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/process.h"
#include "tests/programs.h"

namespace {

using harness::programPath;
using harness::run;

struct Input {
    const char* name;
    std::string bytes;
};

void PrintTo(const Input& input, std::ostream* os)
{
    *os << input.name;
}

std::string randomBytes(std::size_t size)
{
    // The same bytes on every run, so that a failure can be run again.
    std::mt19937 generator(20261222);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator() & 0xFF);
    }
    return bytes;
}

std::string allHighBytes()
{
    std::string bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        bytes += static_cast<char>(byte);
    }
    return bytes + "\n" + bytes;
}

const std::vector<Input>& hostileInputs()
{
    using namespace std::string_literals;
    static const std::vector<Input> inputs = {
        {"nothing", ""},
        {"nul_bytes", "1\0 2\0 3\n\0\0(5\0) 1-2\n\0\n\0"s},
        {"nul_bytes_only", std::string(1000, '\0')},
        {"ctrl_z_in_the_middle",
         "2 3 1\n(5) 1-2\n\x1A"
         "-13 0 0\n"},
        {"lone_carriage_returns", "\r\r1\r 2\r 3\r\r(5)\r 1-2\r\r"},
        {"high_bytes", allHighBytes()},
        {"million_character_line", std::string(1000000, 'x') + "\n"},
        {"million_character_line_without_newline", std::string(1000000, '7')},
        {"ten_thousand_digits", std::string(10000, '9') + " -" + std::string(10000, '8') + "\n"},
        {"ten_thousand_digit_fraction", "0." + std::string(10000, '3') + "\n"},
        {"only_newlines", std::string(10000, '\n')},
        {"signs_and_points", "- + . -. +.e e5 -e 1e 1e+ --1 ++1\n"},
        {"random_bytes", randomBytes(200000)},
    };
    return inputs;
}

// A clean end: by itself, with status 0, nothing on standard error, and
// output that ends with a newline.
void expectCleanEnd(const harness::Outcome& outcome)
{
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    ASSERT_FALSE(outcome.out.empty());
    EXPECT_EQ(outcome.out.back(), '\n');
}

class HostileInput : public testing::TestWithParam<std::tuple<harness::Program, Input>> {};

TEST_P(HostileInput, EndsCleanly)
{
    const auto& [program, input] = GetParam();
    expectCleanEnd(run(programPath(program.name), {.input = input.bytes}));
}

INSTANTIATE_TEST_SUITE_P(, HostileInput,
                         testing::Combine(testing::ValuesIn(harness::readingPrograms()),
                                          testing::ValuesIn(hostileInputs())),
                         harness::joinedNames);

// An ordinary input for each program that reads, cut off after every byte.
class CutOffInput : public testing::TestWithParam<harness::Program> {};

TEST_P(CutOffInput, EndsCleanlyWhereverItStops)
{
    const harness::Program& program = GetParam();
    for (std::size_t length = 0; length <= program.input.size(); ++length) {
        SCOPED_TRACE("input cut after " + std::to_string(length) + " bytes");
        expectCleanEnd(run(programPath(program.name), {.input = program.input.substr(0, length)}));
    }
}

INSTANTIATE_TEST_SUITE_P(, CutOffInput, testing::ValuesIn(harness::readingPrograms()),
                         testing::PrintToStringParamName());

// A program that reads nothing never touches its standard input: given a
// folder there, which any read would fail on, it runs as ever.
class ReadingNothing : public testing::TestWithParam<harness::Program> {};

TEST_P(ReadingNothing, LeavesStandardInputAlone)
{
    expectCleanEnd(run(programPath(GetParam().name), {.inputPath = "/"}));
}

INSTANTIATE_TEST_SUITE_P(, ReadingNothing, testing::ValuesIn(harness::programsReadingNothing()),
                         testing::PrintToStringParamName());

}  // namespace
