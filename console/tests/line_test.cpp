// A line as it grows, from its first small block to large ones that malloc
// maps on their own: every byte kept, a NUL after them.
#include "console/line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t mebibyte = std::size_t{1} << 20;

// Bytes that differ from each of their neighbours, and from one stretch of
// 4 KiB to the next, so that a piece copied short or to the wrong place
// shows.
std::string patterned(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(1 + (i + i / 4096) % 251);
    }
    return bytes;
}

// Where the first differing byte is, or "the same".
std::string firstDifference(std::string_view actual, std::string_view expected)
{
    const auto [a, e] =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (a == actual.end() && e == expected.end()) {
        return "the same";
    }
    return "differ at byte " + std::to_string(a - actual.begin()) + " of " +
           std::to_string(actual.size()) + " (expected " + std::to_string(expected.size()) + ")";
}

struct Case {
    const char* name;
    std::size_t size;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class Growth : public testing::TestWithParam<Case> {};

TEST_P(Growth, KeepsEveryByte)
{
    const std::string expected = patterned(GetParam().size);
    // In pieces of an odd size, and in one piece, which goes from the first
    // block to the last at once.
    for (const std::size_t piece : {std::size_t{4099}, expected.size()}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        console::Line line;
        for (std::size_t at = 0; at < expected.size(); at += piece) {
            line.append(expected.data() + at, std::min(piece, expected.size() - at));
        }
        EXPECT_EQ(firstDifference(line, expected), "the same");
        EXPECT_EQ(line.c_str()[line.size()], '\0');

        // A line read after it, into the same block.
        line.clear();
        line.append("next", 4);
        EXPECT_STREQ(line.c_str(), "next");
    }
}

// A line's block holds its bytes and the NUL after them.
INSTANTIATE_TEST_SUITE_P(, Growth,
                         testing::Values(Case{"within_the_first_block", 100},
                                         Case{"past_the_first_block", 1000},
                                         Case{"through_mapped_blocks_grown", 9 * mebibyte + 5}),
                         testing::PrintToStringParamName());

}  // namespace
