// The writer: what reaches the sink, when, and the vertical bars it writes.
#include "console/streams.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using console::Writer;

// Prints as console::printWithVerticalBars and console::print do.
void printWithVerticalBars(Writer& output, std::string_view verticalBar, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void printWithVerticalBars(Writer& output, std::string_view verticalBar, const char* format, ...)
{
    std::va_list arguments{};
    va_start(arguments, format);
    output.print(verticalBar, format, arguments);
    va_end(arguments);
}

void print(Writer& output, const char* format, ...) __attribute__((format(printf, 2, 3)));
void print(Writer& output, const char* format, ...)
{
    std::va_list arguments{};
    va_start(arguments, format);
    output.print("\xB3", format, arguments);
    va_end(arguments);
}

// What a sink has been given: every write, in order.
struct Recorder {
    std::vector<std::string> writes;

    Writer::Sink sink()
    {
        return [this](const char* bytes, std::size_t size) { writes.emplace_back(bytes, size); };
    }
};

TEST(Writer, GathersPrintsIntoOneWrite)
{
    Recorder recorder;
    Writer output(recorder.sink());
    print(output, "\nPrompt: ");
    print(output, "%4d%4d", 2, 6);
    print(output, "%s\n", "end");
    EXPECT_TRUE(recorder.writes.empty());
    output.flush();
    EXPECT_EQ(recorder.writes, std::vector<std::string>{"\nPrompt:    2   6end\n"});
}

// Text larger than a block goes to the sink at once, after what was already
// buffered and before what follows, each whole and in its order.
TEST(Writer, LongTextKeepsItsPlace)
{
    const std::string line(3 * console::blockSize + 5, 'x');
    for (const bool formatted : {true, false}) {
        SCOPED_TRACE(formatted ? "printed" : "written");
        Recorder recorder;
        Writer output(recorder.sink());
        print(output, "before ");
        if (formatted) {
            print(output, "%s", line.c_str());
        } else {
            output.write(line);
        }
        print(output, " after");
        output.flush();
        EXPECT_EQ(recorder.writes, (std::vector<std::string>{"before ", line, " after"}));
    }
}

// Text that just overflows the block: the block is handed on first, full,
// and the text starts the next one.
TEST(Writer, FullBlockGoesFirst)
{
    Recorder recorder;
    Writer output(recorder.sink());
    const std::string filling(console::blockSize - 2, 'f');
    output.write(filling);
    output.write("abc");
    output.write("d");
    EXPECT_EQ(recorder.writes, std::vector<std::string>{filling});
    output.flush();
    EXPECT_EQ(recorder.writes, (std::vector<std::string>{filling, "abcd"}));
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
    Recorder recorder;
    Writer output(recorder.sink());
    const std::string before(c.before, 'b');
    const std::string text(c.size, 't');
    output.write(before);
    switch (way.first) {
    case Way::written:
        output.write(text);
        break;
    case Way::printed:
        print(output, "%s", text.c_str());
        break;
    case Way::printedWithVerticalBars:
        printWithVerticalBars(output, "|", "%s", text.c_str());
        break;
    }
    const std::vector<std::string> atOnce = recorder.writes;
    output.flush();
    const std::vector<std::string> atFlush(
        recorder.writes.begin() + static_cast<std::ptrdiff_t>(atOnce.size()),
        recorder.writes.end());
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
    Recorder recorder;
    Writer output(recorder.sink());
    std::string expected;
    for (const std::size_t length : lengths) {
        const std::string text(length, static_cast<char>('a' + length % 26));
        print(output, "%s|", text.c_str());
        expected += text + "|";
    }
    output.flush();
    std::string written;
    for (const std::string& piece : recorder.writes) {
        written += piece;
    }
    EXPECT_EQ(written, expected);
}

TEST(Writer, VerticalBarIsShownInFormatAndArguments)
{
    Recorder recorder;
    Writer output(recorder.sink());
    printWithVerticalBars(output, "\u2502", "%3s|%2d\xB3\n", "\xB3", 7);
    output.flush();
    EXPECT_EQ(recorder.writes.at(0), "  \u2502| 7\u2502\n");
}

TEST(Writer, PlainPrintLeavesHighBytesAlone)
{
    Recorder recorder;
    Writer output(recorder.sink());
    print(output, "%s", "\xB3\x80");
    output.flush();
    EXPECT_EQ(recorder.writes.at(0), "\xB3\x80");
}

}  // namespace
