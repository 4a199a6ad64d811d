// The writer: what reaches the sink, when, and the vertical bars it writes.
#include "console/streams.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "console/console.h"

namespace {

// Every write that the writer has given its sink, in order, and each read
// that the reader has made, as "<read>".
std::vector<std::string> writes;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void record(const char* bytes, std::size_t size)
{
    writes.emplace_back(bytes, size);
}

std::size_t endOfInput(char* /*buffer*/, std::size_t /*size*/)
{
    writes.emplace_back("<read>");
    return 0;
}

// The writer starts afresh, its writes recorded, with `verticalBar` for 0xB3.
void recordWrites(std::string_view verticalBar = "|")
{
    console::setStreams(endOfInput, record, verticalBar);
    writes.clear();
}

TEST(Writer, GathersPrintsIntoOneWrite)
{
    recordWrites();
    console::print("\nPrompt: ");
    console::print("%4d%4d", 2, 6);
    console::print("%s\n", "end");
    EXPECT_TRUE(writes.empty());
    console::finish();
    EXPECT_EQ(writes, std::vector<std::string>{"\nPrompt:    2   6end\n"});
}

// Text larger than a block goes to the sink at once, after what was already
// buffered and before what follows, each whole and in its order.
TEST(Writer, LongTextKeepsItsPlace)
{
    const std::string line(3 * console::blockSize + 5, 'x');
    for (const bool formatted : {true, false}) {
        SCOPED_TRACE(formatted ? "printed" : "written");
        recordWrites();
        console::print("before ");
        if (formatted) {
            console::print("%s", line.c_str());
        } else {
            console::write(line);
        }
        console::print(" after");
        console::finish();
        EXPECT_EQ(writes, (std::vector<std::string>{"before ", line, " after"}));
    }
}

// Text that just overflows the block: the block is handed on first, full,
// and the text starts the next one.
TEST(Writer, FullBlockGoesFirst)
{
    recordWrites();
    const std::string filling(console::blockSize - 2, 'f');
    console::write(filling);
    console::write("abc");
    console::write("d");
    EXPECT_EQ(writes, std::vector<std::string>{filling});
    console::finish();
    EXPECT_EQ(writes, (std::vector<std::string>{filling, "abcd"}));
}

// Text of about a block, after a few bytes or none already buffered: what
// fits in the room left stays in the block; what does not sends the block
// on first, and then stays in the next block, or, larger than a block, is
// handed on at once. Each way the text can come in meets the same bounds.
enum class Outcome {
    kept,            // buffered with what was there: one write, at the flush
    blockSentFirst,  // what was there goes at once, the text at the flush
    sentAtOnce,      // what was there and the text go at once, each whole
};

struct BoundaryCase {
    const char* name;
    std::size_t before;  // bytes already in the block
    std::size_t size;    // bytes of the text
    Outcome outcome;
};

void PrintTo(const BoundaryCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr std::size_t block = console::blockSize;

const BoundaryCase boundaryCases[] = {
    // Into an empty block
    {"a_block_less_one", 0, block - 1, Outcome::kept},
    {"a_block", 0, block, Outcome::kept},
    {"a_block_and_one", 0, block + 1, Outcome::sentAtOnce},
    // After a byte, and after two
    {"the_rest_after_a_byte", 1, block - 1, Outcome::kept},
    {"one_past_the_rest_after_two_bytes", 2, block - 1, Outcome::blockSentFirst},
    {"a_block_after_a_byte", 1, block, Outcome::blockSentFirst},
    {"a_block_and_one_after_a_byte", 1, block + 1, Outcome::sentAtOnce},
    // Into the last bytes of the block
    {"the_last_three_bytes", block - 3, 3, Outcome::kept},
    {"one_past_the_last_three_bytes", block - 3, 4, Outcome::blockSentFirst},
};

// How the text comes in.
enum class Way { written, printed, printedWithVerticalBars };

const std::pair<Way, const char*> ways[] = {
    {Way::written, "written"},
    {Way::printed, "printed"},
    {Way::printedWithVerticalBars, "printed_with_vertical_bars"},
};

class BlockBounds
    : public testing::TestWithParam<std::tuple<BoundaryCase, std::pair<Way, const char*>>> {};

TEST_P(BlockBounds, AreKeptToTheByte)
{
    const auto& [c, way] = GetParam();
    recordWrites();
    const std::string before(c.before, 'b');
    const std::string text(c.size, 't');
    console::write(before);
    switch (way.first) {
    case Way::written:
        console::write(text);
        break;
    case Way::printed:
        console::print("%s", text.c_str());
        break;
    case Way::printedWithVerticalBars:
        console::printWithVerticalBars("%s", text.c_str());
        break;
    }
    const std::vector<std::string> atOnce = writes;
    console::finish();
    const std::vector<std::string> atFlush(
        writes.begin() + static_cast<std::ptrdiff_t>(atOnce.size()), writes.end());
    std::vector<std::string> expectedAtOnce;
    std::vector<std::string> expectedAtFlush;
    switch (c.outcome) {
    case Outcome::kept:
        expectedAtFlush = {before + text};
        break;
    case Outcome::blockSentFirst:
        expectedAtOnce = {before};
        expectedAtFlush = {text};
        break;
    case Outcome::sentAtOnce:
        expectedAtOnce = {before, text};
        break;
    }
    std::erase(expectedAtOnce, "");  // an empty block is never sent
    EXPECT_EQ(atOnce, expectedAtOnce);
    EXPECT_EQ(atFlush, expectedAtFlush);
}

INSTANTIATE_TEST_SUITE_P(
    , BlockBounds, testing::Combine(testing::ValuesIn(boundaryCases), testing::ValuesIn(ways)),
    [](const auto& test) {
        return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).second;
    });

// Formatted texts of every length up to a few hundred bytes, longer and
// then shorter, so that some of them fill the room that earlier ones left
// for formatting exactly: each comes out whole, to its last byte.
TEST(Writer, FormattedTextsOfEveryLengthComeOutWhole)
{
    std::vector<std::size_t> lengths;
    for (std::size_t length = 0; length <= 300; ++length) {
        lengths.push_back(length);
    }
    lengths.insert(lengths.end(), lengths.rbegin(), lengths.rend());
    recordWrites();
    std::string expected;
    for (const std::size_t length : lengths) {
        const std::string text(length, static_cast<char>('a' + length % 26));
        console::print("%s|", text.c_str());
        expected += text + "|";
    }
    console::finish();
    std::string written;
    for (const std::string& piece : writes) {
        written += piece;
    }
    EXPECT_EQ(written, expected);
}

TEST(Writer, VerticalBarIsShownInFormatAndArguments)
{
    recordWrites("\u2502");
    console::printWithVerticalBars("%3s|%2d\xB3\n", "\xB3", 7);
    console::finish();
    EXPECT_EQ(writes.at(0), "  \u2502| 7\u2502\n");
}

TEST(Writer, PlainPrintLeavesHighBytesAlone)
{
    recordWrites();
    console::print("%s", "\xB3\x80");
    console::finish();
    EXPECT_EQ(writes.at(0), "\xB3\x80");
}

// What was written goes out before each read, which may wait for the user:
// the prompt is on the screen before the wait, and nothing is written twice.
TEST(Writer, WritesOutBeforeEachRead)
{
    recordWrites();
    console::print("Enter %d: ", 1);
    std::string line;
    EXPECT_FALSE(console::readLine(line));
    console::print("\n");
    console::finish();
    EXPECT_EQ(writes, (std::vector<std::string>{"Enter 1: ", "<read>", "\n"}));
}

// A format is written as printf gives it, "%%" as one percent sign, whether
// it has a conversion or not.
TEST(Writer, PercentSignsAreFormatted)
{
    recordWrites();
    console::print("\nEnter a string: ");
    console::print("100%% sure\n");
    console::print("%d%% sure\n", 100);
    console::finish();
    EXPECT_EQ(writes, std::vector<std::string>{"\nEnter a string: 100% sure\n100% sure\n"});
}

// A stream of the system takes every byte, each newline as CR LF on
// Windows, whose writer puts them in pieces of a buffer of its own. A run of
// newlines from the first byte, or from the second, meets the end of a piece
// at its last byte whatever its even size: the CR LF that does not fit there
// starts the next piece, and nothing is written past the buffer, as the
// bounds checks of the Windows build's C++ library make sure.
#ifndef __wasi__  // which has no temporary files
TEST(StreamWrites, TakeNewlinesAtTheEndOfAPiece)
{
    for (const std::size_t firstNewline : {std::size_t{0}, std::size_t{1}}) {
        std::string text(firstNewline + block, '\n');
        text.replace(0, firstNewline, firstNewline, 'x');
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
        ASSERT_NE(file, nullptr);
        std::string expected;
        for (const char c : text) {
#ifdef _WIN32
            expected += c == '\n' ? "\r" : "";
#endif
            expected += c;
        }
#ifdef _WIN32
        const int stream = ::_fileno(file.get());
#else
        const int stream = ::fileno(file.get());
#endif
        EXPECT_EQ(console::writeAll(stream, text.data(), text.size()), 0);
        std::rewind(file.get());
        std::string written(2 * text.size() + 1, '\0');
        written.resize(std::fread(written.data(), 1, written.size(), file.get()));
        EXPECT_EQ(written, expected);
    }
}
#endif

}  // namespace
