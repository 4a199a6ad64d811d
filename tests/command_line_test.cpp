// The command line, which every program answers before it does anything
// else: --help and --version on standard output with status 0, anything
// else on standard error with status 2. Each runs on a terminal with
// nothing typed, so that a program that cleared the screen or waited for
// input would show it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "console/console.h"
#include "tests/process.h"
#include "tests/programs.h"

namespace {

using harness::Dialogue;
using harness::programPath;

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string outStart;  // what standard output begins with; NAME is the program's name
    std::string err;       // all of standard error
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

const std::string tryHelp = "Try 'NAME --help' for more information.\n";

const Case cases[] = {
    // Answers
    {"help", {"--help"}, 0, "Usage: NAME [--help | --version]\n", ""},
    {"version", {"--version"}, 0, "NAME (consoleprograms) " PROJECT_VERSION "\nCopyright ", ""},
    {"help_before_an_error", {"--help", "--bogus"}, 0, "Usage: NAME [--help | --version]\n", ""},
    {"options_before_operands", {"file", "--version"}, 0, "NAME (consoleprograms) ", ""},
    // Errors
    {"long_option", {"--bogus"}, 2, "", "NAME: unrecognized option '--bogus'\n" + tryHelp},
    {"short_option", {"-x"}, 2, "", "NAME: unrecognized option '-x'\n" + tryHelp},
    {"option_before_help",
     {"--bogus", "--help"},
     2,
     "",
     "NAME: unrecognized option '--bogus'\n" + tryHelp},
    {"abbreviated_option", {"--hel"}, 2, "", "NAME: unrecognized option '--hel'\n" + tryHelp},
    {"operand", {"file"}, 2, "", "NAME: extra operand 'file'\n" + tryHelp},
    {"dash_is_an_operand", {"-"}, 2, "", "NAME: extra operand '-'\n" + tryHelp},
    {"operand_after_double_dash",
     {"--", "--help"},
     2,
     "",
     "NAME: extra operand '--help'\n" + tryHelp},
    {"empty_operand", {""}, 2, "", "NAME: extra operand ''\n" + tryHelp},
};

// The text with NAME made the program's name.
std::string forProgram(std::string text, const std::string& program)
{
    for (auto at = text.find("NAME"); at != std::string::npos; at = text.find("NAME", at)) {
        text.replace(at, 4, program);
        at += program.size();
    }
    return text;
}

// What the program wrote on the terminal, with its line ends as written.
std::string written(const std::string& screen)
{
    std::string text;
    for (std::size_t at = 0; at < screen.size(); ++at) {
        if (screen[at] != '\r' || at + 1 == screen.size() || screen[at + 1] != '\n') {
            text += screen[at];
        }
    }
    return text;
}

class CommandLine : public testing::TestWithParam<std::tuple<harness::Program, Case>> {};

TEST_P(CommandLine, IsAnsweredBeforeAnythingElse)
{
    const auto& [row, c] = GetParam();
    const std::string program = row.name;
    Dialogue dialogue(programPath(program), Dialogue::Channel::terminal,
                      {.arguments = c.arguments});
    ASSERT_EQ(dialogue.wait(), c.status) << "it waited for input, or ended otherwise:\n"
                                         << dialogue.output();
    const std::string out = written(dialogue.output());
    EXPECT_TRUE(out.starts_with(forProgram(c.outStart, program))) << out;
    EXPECT_EQ(out.find('\x1B'), std::string::npos) << "the screen was cleared";
    EXPECT_EQ(dialogue.errors(), forProgram(c.err, program));
    if (c.outStart.starts_with("Usage")) {
        EXPECT_TRUE(out.ends_with("The manual page: man " + program + "\n")) << out;
    }
}

INSTANTIATE_TEST_SUITE_P(, CommandLine,
                         testing::Combine(testing::ValuesIn(harness::programTable()),
                                          testing::ValuesIn(cases)),
                         harness::joinedNames);

// Help that cannot be written is an error, as all output is.
TEST(Help, ThatCannotBeWrittenIsAnError)
{
    const harness::Outcome outcome =
        harness::run(programPath("caseconv"), {.arguments = {"--help"}, .outputPath = "/dev/full"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "caseconv: write error: No space left on device\n");
}

// A command line with nothing on it, not even the program's name (argc 0),
// as a WASI host may start a program (Linux gives such a program an empty
// name, so the library is started in a child process here): it is a
// command line without arguments, and the program goes on.
TEST(EmptyCommandLine, IsOneWithoutArguments)
{
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDOUT_FILENO);
        ::dup2(nowhere, STDERR_FILENO);
        std::array<char*, 1> nothing = {nullptr};
        console::start({"empty", "no arguments", "Is started with argc 0."}, 0, nothing.data());
        console::print("started\n");
        std::_Exit(console::finish() == 0 ? 42 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 42);
}

}  // namespace
