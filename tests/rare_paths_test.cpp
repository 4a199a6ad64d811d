// What few runs of the programs meet, on the console library's side: a
// diagnostic far longer than usual, a command line of more than one
// operand. A wait for a stream that is not ready, which a
// signal interrupts or which fails, is among the faults of
// stream_errors_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/process.h"

namespace {

using harness::programPath;
using harness::run;
using namespace std::chrono_literals;

// A diagnostic is written part by part, with no buffer of its own: one that
// quotes an operand of any length comes out whole, short or longer than a
// pipe holds (64 KiB).
TEST(LongDiagnostics, AreWrittenWhole)
{
    const std::string tryHelp = "'\nTry 'caseconv --help' for more information.\n";
    const std::size_t lengths[] = {100, 5000, 70'000};
    for (const std::string what : {"unrecognized option '", "extra operand '"}) {
        const std::string start = "caseconv: " + what;
        for (const std::size_t length : lengths) {
            SCOPED_TRACE(what + std::to_string(length) + " bytes");
            // The argument that makes the diagnostic `length` bytes long.
            const std::string filling(length - start.size() - tryHelp.size() - 2, 'x');
            const std::string argument = (what.starts_with("extra") ? "xx" : "--") + filling;
            const harness::Outcome outcome = run(programPath("caseconv"), {.arguments = {argument}},
                                                 harness::defaultEnvironment, 5s);
            EXPECT_FALSE(outcome.timedOut);
            EXPECT_EQ(outcome.status, 2);
            EXPECT_EQ(outcome.out, "");
            std::string expected = start;
            expected += argument;
            expected += tryHelp;
            EXPECT_EQ(outcome.err, expected);
        }
    }
}

// What a program says of the operand "first".
std::string firstOperandReported(const std::string& program)
{
    return program + ": extra operand 'first'\nTry '" + program +
           " --help' for more information.\n";
}

// Of several operands, the first is the one reported, wherever the others
// stand.
TEST(Operands, TheFirstIsReported)
{
    const std::vector<std::string> commandLines[] = {
        {"first", "second"},
        {"first", "--", "second"},
        {"--", "first", "second", "third"},
    };
    for (const std::string& program : harness::allPrograms()) {
        for (const std::vector<std::string>& arguments : commandLines) {
            SCOPED_TRACE(program + " " + arguments.back());
            const harness::Outcome outcome = run(programPath(program), {.arguments = arguments});
            EXPECT_EQ(outcome.status, 2);
            EXPECT_EQ(outcome.err, firstOperandReported(program));
        }
    }
}

// Output larger than a pipe holds, written into a pipe that does not wait:
// each write takes what fits, and the rest follows once the pipe has room,
// from where the last write stopped. The line counts up, so that no piece
// of it looks like another.
TEST(NonBlockingOutput, ComesOutWholeInPieces)
{
    std::string line;
    std::string upper;
    for (int i = 0; line.size() < 1'000'000; ++i) {
        line += "n" + std::to_string(i);
        upper += "N" + std::to_string(i);
    }
    const harness::Outcome outcome =
        run(programPath("caseconv"), {.input = line + "\n", .nonBlocking = true});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    const std::string expected =
        "\nEnter a string: \n\n\tIn uppercase: " + upper + "\n\n\tIn lowercase: " + line + "\n\n\n";
    EXPECT_TRUE(outcome.out == expected)
        << "differs at byte "
        << std::mismatch(outcome.out.begin(), outcome.out.end(), expected.begin(), expected.end())
                   .first -
               outcome.out.begin();
}

}  // namespace
