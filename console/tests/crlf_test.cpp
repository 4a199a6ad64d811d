// The console's line end: each newline becomes carriage return and line
// feed, in pieces of any size, and never split between two pieces.
#include "console/crlf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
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

INSTANTIATE_TEST_SUITE_P(
    , CrLfCopy,
    testing::Values(Case{"no_newline", "Total ($):", "Total ($):"},
                    Case{"every_newline", "\n\n\nPerson 1\n", "\r\n\r\n\r\nPerson 1\r\n"},
                    Case{"other_bytes_kept", "\xB3 \xE2\x94\x82\a\n", "\xB3 \xE2\x94\x82\a\r\n"}),
    testing::PrintToStringParamName());

// A piece that is the front of a larger buffer: nothing is written past
// its end, whatever its size, around a newline that ends the text or comes
// just before the end of the piece. An overrun into the bytes after a piece
// would read back as the right text, so the bytes after it are checked.
TEST(CrLfPieces, AreNeverWrittenPastTheirEnd)
{
    constexpr char guard = '#';
    constexpr std::size_t guardBytes = 8;
    for (const std::string_view text : {"\n", "a\n", "abcd\n", "ab\n\n", "a\nbc\nd"}) {
        for (std::size_t size = 1; size <= 2 * text.size() + 2; ++size) {
            SCOPED_TRACE("pieces of " + std::to_string(size) + " for \"" + std::string(text) +
                         "\"");
            std::vector<char> buffer(size + guardBytes, guard);
            const std::span<char> piece(buffer.data(), size);
            std::string_view rest = text;
            std::string written;
            while (!rest.empty()) {
                const std::size_t length = console::copyWithCrLf(rest, piece);
                EXPECT_LE(length, size);
                EXPECT_EQ(
                    std::string(buffer.begin() + static_cast<std::ptrdiff_t>(size), buffer.end()),
                    std::string(guardBytes, guard))
                    << "written past the piece";
                if (length == 0) {
                    break;  // a newline needs two bytes, which a piece of one has not
                }
                written.append(piece.data(), length);
                std::fill(buffer.begin(), buffer.end(), guard);
            }
            if (size == 1) {
                EXPECT_TRUE(rest.starts_with('\n')) << "stopped before \"" << rest << "\"";
                EXPECT_EQ(buffer[0], guard) << "half a newline written";
            } else {
                EXPECT_EQ(rest, "");
            }
            std::string expected;
            for (const char c : text.substr(0, text.size() - rest.size())) {
                expected += c == '\n' ? "\r\n" : std::string(1, c);
            }
            EXPECT_EQ(written, expected);
        }
    }
}

}  // namespace
