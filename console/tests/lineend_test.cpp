// The console's line end: each newline becomes carriage return and line feed.
#include "console/lineend.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case {
    const char* name;
    std::string text;
    std::string written;
};

// GoogleTest finds this by argument-dependent lookup and shows a failing case by its name instead
// of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class LineEnd : public testing::TestWithParam<Case> {};

TEST_P(LineEnd, IsCarriageReturnAndLineFeed)
{
    // The whole text is converted in one call: the four newlines of "every_newline" turn its 12
    // bytes into 16.
    EXPECT_EQ(console::withCrLf(GetParam().text), GetParam().written);
}

// GoogleTest builds the test's name from this, so case names must be unique and hold only letters,
// digits and underscores.
std::string nameOf(const testing::TestParamInfo<Case>& test)
{
    return test.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    , LineEnd,
    testing::Values(Case{"no_newline", "Total ($):", "Total ($):"},
                    Case{"every_newline", "\n\n\nPerson 1\n", "\r\n\r\n\r\nPerson 1\r\n"},
                    Case{"other_bytes_kept", "\xB3 \xE2\x94\x82\a\n", "\xB3 \xE2\x94\x82\a\r\n"}),
    nameOf);

}  // namespace
