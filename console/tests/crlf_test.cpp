// The console's line end: each newline becomes carriage return and line
// feed, in pieces of any size, and never split between two pieces.
#include "console/crlf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::string text;
    std::string written;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class CrLfCopy : public testing::TestWithParam<Case> {};

TEST_P(CrLfCopy, IsCarriageReturnAndLineFeed)
{
    for (const std::size_t size : {std::size_t{2}, std::size_t{3}, std::size_t{4096}}) {
        SCOPED_TRACE("pieces of " + std::to_string(size));
        std::vector<char> piece(size);
        std::string_view rest = GetParam().text;
        std::string written;
        while (!rest.empty()) {
            const std::size_t length = console::copyWithCrLf(rest, piece);
            ASSERT_GT(length, 0U);
            EXPECT_NE(piece[length - 1], '\r') << "a newline split between two pieces";
            written.append(piece.data(), length);
        }
        EXPECT_EQ(written, GetParam().written);
    }
}

std::string nameOf(const testing::TestParamInfo<Case>& test)
{
    return test.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    , CrLfCopy,
    testing::Values(Case{"no_newline", "Total ($):", "Total ($):"},
                    Case{"every_newline", "\n\n\nPerson 1\n", "\r\n\r\n\r\nPerson 1\r\n"},
                    Case{"other_bytes_kept", "\xB3 \xE2\x94\x82\a\n", "\xB3 \xE2\x94\x82\a\r\n"}),
    nameOf);

}  // namespace
