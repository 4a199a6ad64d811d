// A safety net, not a check of what the programs print: whatever a person
// or a pipe gives them, the programs end by themselves, with status 0,
// output that ends with a newline and nothing on standard error. These
// catch a crash, a hang or an abort on input no one thought of; what the
// programs print for each kind of input is checked by their golden cases
// and by the console library's own tests.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/process.h"

namespace {

using harness::programPath;
using harness::run;

const char* const allPrograms[] = {"salestable", "bubbleshrink", "bubblestop", "dicetally",
                                   "phonesplit", "ncompare",     "caseconv",   "floatsum"};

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

class HostileInput : public testing::TestWithParam<std::tuple<const char*, Input>> {};

TEST_P(HostileInput, EndsCleanly)
{
    const auto& [program, input] = GetParam();
    expectCleanEnd(run(programPath(program), {.input = input.bytes}));
}

INSTANTIATE_TEST_SUITE_P(, HostileInput,
                         testing::Combine(testing::ValuesIn(allPrograms),
                                          testing::ValuesIn(hostileInputs())),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param)) + "_" +
                                    std::get<1>(test.param).name;
                         });

// An ordinary input for each program that reads, cut off after every byte.
struct Typical {
    const char* program;
    std::string input;
};

void PrintTo(const Typical& typical, std::ostream* os)
{
    *os << typical.program;
}

class CutOffInput : public testing::TestWithParam<Typical> {};

TEST_P(CutOffInput, EndsCleanlyWhereverItStops)
{
    const Typical& typical = GetParam();
    for (std::size_t length = 0; length <= typical.input.size(); ++length) {
        SCOPED_TRACE("input cut after " + std::to_string(length) + " bytes");
        expectCleanEnd(
            run(programPath(typical.program), {.input = typical.input.substr(0, length)}));
    }
}

INSTANTIATE_TEST_SUITE_P(, CutOffInput,
                         testing::Values(Typical{"salestable", "2 3 100\n7 1 x\n4 5 0\n-13 0 0\n"},
                                         Typical{"phonesplit", "(555) 555-5555\n"},
                                         Typical{"ncompare", "apple\napricot\nx\n3\n"},
                                         Typical{"caseconv", "Hello, World\n"},
                                         Typical{"floatsum", "1.5\n-2.25 x\n0\n7e-1\n"}),
                         [](const auto& test) { return std::string(test.param.program); });

}  // namespace
