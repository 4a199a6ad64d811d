// The tests' table of programs, which the build writes from each program's
// dialogue, follows the build's list of them: a program left out of the
// table would be left out of every test that takes its programs from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/process.h"
#include "tests/programs.h"

namespace {

TEST(ProgramTable, NamesEveryProgramOfTheBuildOnce)
{
    std::vector<std::string> names;
    for (const harness::Program& program : harness::programTable()) {
        names.emplace_back(program.name);
    }
    EXPECT_EQ(names, harness::allPrograms());
}

// A program that reads has an input and a dialogue; one that reads nothing
// has neither.
TEST(ProgramTable, RowsAreWhole)
{
    for (const harness::Program& program : harness::programTable()) {
        SCOPED_TRACE(program.name);
        EXPECT_EQ(!program.input.empty(), program.reads());
        EXPECT_EQ(!program.dialogue.empty(), program.reads());
        EXPECT_EQ(!program.result.empty(), program.reads());
    }
}

}  // namespace
