// The programs answered as a person answers them: each answer is given only
// once its prompt is on the screen, so a prompt still held back in a buffer
// makes the dialogue time out. Over pipes, and on a pseudo-terminal, where
// the screen is also cleared and the table's line is drawn in UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/process.h"
#include "tests/programs.h"

namespace {

using harness::Dialogue;
using harness::Program;
using harness::programPath;

// Each program that reads, in the dialogue of its row in the table.
const std::vector<Program> readers = harness::readingPrograms();

void converse(Dialogue& dialogue, const Program& program)
{
    for (const harness::Step& step : program.dialogue) {
        ASSERT_TRUE(dialogue.expect(step.prompt))
            << "no '" << step.prompt << "' on the screen; it shows:\n"
            << dialogue.output();
        dialogue.send(step.answer);
    }
    ASSERT_TRUE(dialogue.expect(program.result)) << dialogue.output();
    EXPECT_EQ(dialogue.wait(), 0);
    EXPECT_EQ(dialogue.errors(), "");
}

class OverPipes : public testing::TestWithParam<Program> {};

TEST_P(OverPipes, EachPromptComesBeforeTheWait)
{
    Dialogue dialogue(programPath(GetParam().name), Dialogue::Channel::pipes);
    converse(dialogue, GetParam());
    EXPECT_EQ(dialogue.output().find('\x1B'), std::string::npos) << "a pipe got a screen clear";
}

INSTANTIATE_TEST_SUITE_P(, OverPipes, testing::ValuesIn(readers),
                         testing::PrintToStringParamName());

class OnTerminal : public testing::TestWithParam<Program> {};

TEST_P(OnTerminal, EachPromptComesBeforeTheWait)
{
    Dialogue dialogue(programPath(GetParam().name), Dialogue::Channel::terminal);
    converse(dialogue, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, OnTerminal, testing::ValuesIn(readers),
                         testing::PrintToStringParamName());

// A stream left non-blocking, by another program or by a parent, says "not
// ready" where a blocking one waits: the programs wait all the same, for
// each answer and for room to write.
class NonBlocking : public testing::TestWithParam<std::tuple<Program, Dialogue::Channel>> {};

TEST_P(NonBlocking, StreamsAreWaitedFor)
{
    const auto& [program, channel] = GetParam();
    Dialogue dialogue(programPath(program.name), channel, {.nonBlocking = true});
    converse(dialogue, program);
}

INSTANTIATE_TEST_SUITE_P(, NonBlocking,
                         testing::Combine(testing::ValuesIn(readers),
                                          testing::Values(Dialogue::Channel::pipes,
                                                          Dialogue::Channel::terminal)),
                         harness::joinedNames);

// Far more output than a pipe holds, written to a non-blocking one.
TEST(NonBlockingPipe, TakesOutputLargerThanItHolds)
{
    const std::string line(1'000'000, 'a');
    const harness::Outcome outcome =
        harness::run(programPath("caseconv"), {.input = line + "\n", .nonBlocking = true});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out,
              "\nEnter a string: \n\n\tIn uppercase: " + std::string(line.size(), 'A') +
                  "\n\n\tIn lowercase: " + line + "\n\n\n");
}

// Cursor to the top-left corner, then the whole screen erased.
const std::string clearScreen = "\x1B[H\x1B[2J";

// The programs that clear the screen do so before anything else; the others
// never write an escape sequence, on a terminal either.
TEST(Terminal, ScreenIsClearedFirst)
{
    for (const Program& program : harness::programTable()) {
        if (!program.clearsScreen) {
            continue;
        }
        SCOPED_TRACE(program.name);
        Dialogue dialogue(programPath(program.name), Dialogue::Channel::terminal);
        ASSERT_TRUE(dialogue.expect(clearScreen));
        EXPECT_TRUE(dialogue.output().starts_with(clearScreen)) << dialogue.output();
        dialogue.endInput();
        EXPECT_EQ(dialogue.wait(), 0);
    }
}

TEST(Terminal, ScreenIsLeftAsItIsByTheOthers)
{
    for (const Program& program : harness::programTable()) {
        if (program.clearsScreen) {
            continue;
        }
        SCOPED_TRACE(program.name);
        Dialogue dialogue(programPath(program.name), Dialogue::Channel::pipeToTerminal);
        dialogue.endInput();
        EXPECT_EQ(dialogue.wait(), 0);
        EXPECT_EQ(dialogue.output().find('\x1B'), std::string::npos) << dialogue.output();
    }
}

// The screen is cleared whenever the output is a terminal, wherever the
// input comes from; output to a file holds no trace of it, even when the
// input is typed on a terminal, and is the same as output to a pipe.
TEST(Channels, PipeToTerminalIsCleared)
{
    Dialogue dialogue(programPath("salestable"), Dialogue::Channel::pipeToTerminal);
    ASSERT_TRUE(dialogue.expect(clearScreen));
    EXPECT_TRUE(dialogue.output().starts_with(clearScreen)) << dialogue.output();
    ASSERT_TRUE(dialogue.expect("(enter -13 to exit):"));
    dialogue.send("2 3 100\n-13 0 0\n");
    ASSERT_TRUE(dialogue.expect(clearScreen + "\r\n\r\n\r\n")) << dialogue.output();
    ASSERT_TRUE(dialogue.expect("Total ($):"));
    EXPECT_EQ(dialogue.wait(), 0);
}

TEST(Channels, TerminalToFileIsNeverCleared)
{
    const std::string entries = "2 3 100\n7 1 50\n-13 0 0\n";
    Dialogue dialogue(programPath("salestable"), Dialogue::Channel::terminalToFile);
    dialogue.send(entries);
    EXPECT_EQ(dialogue.wait(), 0);
    EXPECT_EQ(dialogue.errors(), "");
    const harness::Outcome overPipes = harness::run(programPath("salestable"), {.input = entries});
    EXPECT_EQ(dialogue.output(), overPipes.out);
    EXPECT_EQ(dialogue.output().find('\x1B'), std::string::npos);
}

// Output goes to a terminal at once, text by text, whatever the input is;
// to a file in blocks, even when the input is typed on a terminal. A failing
// second write tells them apart: on a terminal it is dicetally's second
// text, which ends the program after its first is on the screen; to a file
// the whole table is the first write, and no second one is made.
TEST(Channels, OnlyATerminalTakesEachTextAtOnce)
{
    const Dialogue::Options secondWriteFails = {
        .environment = {"LC_ALL=C", "TERM=xterm", "FAIL_ONCE=write 2 EIO"}};
    const std::string heading = "Total number of times that a possible sum appears for:";
    {
        SCOPED_TRACE("output on a terminal, input from a pipe");
        Dialogue dialogue(programPath("dicetally"), Dialogue::Channel::pipeToTerminal,
                          secondWriteFails);
        EXPECT_EQ(dialogue.wait(), 1);
        EXPECT_EQ(dialogue.output(), "\r\n\r\n" + heading + "\r\n\r\n");
        EXPECT_EQ(dialogue.errors(), "dicetally: write error: Input/output error\n");
    }
    {
        SCOPED_TRACE("input on a terminal, output to a file");
        Dialogue dialogue(programPath("dicetally"), Dialogue::Channel::terminalToFile,
                          secondWriteFails);
        EXPECT_EQ(dialogue.wait(), 0);
        EXPECT_TRUE(dialogue.output().starts_with("\n\n" + heading + "\n\n   2     3"))
            << dialogue.output();
        EXPECT_EQ(dialogue.errors(), "");
    }
}

// Several entries on one line are answered without a read in between: the
// prompts and the message they bring wait in the output buffer, and must
// reach the screen before it is cleared for the report, not after.
class ClearComesAfterWhatWasPrinted : public testing::TestWithParam<Dialogue::Channel> {};

TEST_P(ClearComesAfterWhatWasPrinted, EntriesOnOneLine)
{
    Dialogue dialogue(programPath("salestable"), GetParam());
    ASSERT_TRUE(dialogue.expect("(enter -13 to exit):"));
    dialogue.send("1 1 5 7 7 7 -13 0 0\n");
    ASSERT_TRUE(dialogue.expect("Total ($):")) << dialogue.output();
    EXPECT_EQ(dialogue.wait(), 0);
    const std::string& screen = dialogue.output();
    const auto lastClear = screen.rfind(clearScreen);
    ASSERT_NE(lastClear, std::string::npos);
    EXPECT_GT(lastClear, screen.rfind("Please check the boundaries..."));
    EXPECT_GT(lastClear, screen.rfind("(enter -13 to exit):"));
    EXPECT_TRUE(screen.substr(lastClear).starts_with(clearScreen + "\r\n\r\n\r\n"));
}

INSTANTIATE_TEST_SUITE_P(, ClearComesAfterWhatWasPrinted,
                         testing::Values(Dialogue::Channel::terminal,
                                         Dialogue::Channel::pipeToTerminal),
                         testing::PrintToStringParamName());

TEST(Terminal, ReportIsOnAClearScreenWithTheLineInUtf8)
{
    Dialogue dialogue(programPath("salestable"), Dialogue::Channel::terminal,
                      {.environment = {"LC_ALL=C.UTF-8", "TERM=xterm"}});
    ASSERT_TRUE(dialogue.expect(clearScreen));
    ASSERT_TRUE(dialogue.expect("(enter -13 to exit):"));
    dialogue.send("4 5 250\n");
    ASSERT_TRUE(dialogue.expect("(enter -13 to exit):"));
    dialogue.send("-13 0 0\n");
    ASSERT_TRUE(dialogue.expect(clearScreen + "\r\n\r\n\r\n")) << dialogue.output();
    ASSERT_TRUE(dialogue.expect("Total ($)"));
    EXPECT_TRUE(dialogue.expect("\u2502       250")) << dialogue.output();
    EXPECT_EQ(dialogue.wait(), 0);
    EXPECT_EQ(dialogue.output().find('\xB3'), std::string::npos);
}

// A terminal of unknown type, or the dumb one, would show an escape
// sequence as garbage: it gets none, neither before the entries nor before
// the report.
TEST(Terminal, WithoutAKnownTypeIsNeverCleared)
{
    const std::vector<std::string> environments[] = {
        {"LC_ALL=C", "TERM=dumb"}, {"LC_ALL=C", "TERM="}, {"LC_ALL=C"}};
    for (const auto& environment : environments) {
        SCOPED_TRACE(environment.back());
        Dialogue dialogue(programPath("salestable"), Dialogue::Channel::terminal,
                          {.environment = environment});
        ASSERT_TRUE(dialogue.expect("(enter -13 to exit):"));
        dialogue.send("1 1 5\n-13 0 0\n");
        ASSERT_TRUE(dialogue.expect("Total ($):")) << dialogue.output();
        EXPECT_EQ(dialogue.wait(), 0);
        EXPECT_EQ(dialogue.output().find('\x1B'), std::string::npos) << dialogue.output();
    }
}

TEST(Terminal, EndOfFileTypedAtAPromptEndsTheProgram)
{
    Dialogue dialogue(programPath("floatsum"), Dialogue::Channel::terminal);
    ASSERT_TRUE(dialogue.expect("Enter 1. float value: "));
    dialogue.send("2.5\n");
    ASSERT_TRUE(dialogue.expect("Enter 2. float value: "));
    dialogue.endInput();
    ASSERT_TRUE(dialogue.expect("The sum of all: 2.5000"));
    EXPECT_EQ(dialogue.wait(), 0);
}

}  // namespace
