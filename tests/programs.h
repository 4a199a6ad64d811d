// What the process tests know of each program, one row a program, so that a
// test that runs every program, or every program of a kind, takes them from
// here. The rows come from each program's tests/<program>.dialogue.json
// (see cmake/ProgramDialogues.cmake), which the web page's tests read too;
// tests/programs_test.cpp checks that they name exactly the programs of the
// build.
// Also the name generator for tests that combine a program with other
// parameters.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace harness {

// One prompt of a dialogue, and the answer typed once it is on the screen.
struct Step {
    std::string prompt;
    std::string answer;
};

struct Program {
    const char* name;
    // What it prints before its first read, when its output is not a
    // terminal; empty for a program that reads nothing.
    std::string beforeReading = {};
    // An ordinary input that takes it through a whole run.
    std::string input = {};
    // Whether it clears the screen first, on a terminal.
    bool clearsScreen = false;
    // Its dialogue with a person, and the last text it shows after it.
    std::vector<Step> dialogue = {};
    std::string result = {};

    bool reads() const { return !beforeReading.empty(); }
};

void PrintTo(const Program& program, std::ostream* os);

// Every program, in the order of the build's list.
const std::vector<Program>& programTable();

// The programs that read standard input, and those that never do.
std::vector<Program> readingPrograms();
std::vector<Program> programsReadingNothing();

// Names a test whose parameter is a tuple (testing::Combine) by the names
// that PrintTo gives its parts, joined by underscores: "salestable_full_disk".
// A parameter of one part is named by testing::PrintToStringParamName().
inline constexpr auto joinedNames = [](const auto& test) {
    return std::apply(
        [](const auto& first, const auto&... rest) {
            return (testing::PrintToString(first) + ... + ("_" + testing::PrintToString(rest)));
        },
        test.param);
};

}  // namespace harness
