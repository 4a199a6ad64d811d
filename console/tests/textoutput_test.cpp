// Buffered output: what reaches the sink, when, and the line translation.
#include "console/textoutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/tests/printing.h"

namespace {

using console::TextOutput;

// What a sink has been given: every write, in order.
struct Recorder {
    std::vector<std::string> writes;

    TextOutput::Sink sink()
    {
        return [this](const char* bytes, std::size_t size) { writes.emplace_back(bytes, size); };
    }
};

using console::testing::print;
using console::testing::printWithBars;

TEST(TextOutput, GathersPrintsIntoOneWrite)
{
    Recorder recorder;
    TextOutput output(recorder.sink());
    print(output, "\nPrompt: ");
    print(output, "%4d%4d", 2, 6);
    print(output, "%s\n", "end");
    EXPECT_TRUE(recorder.writes.empty());
    output.flush();
    EXPECT_EQ(recorder.writes, std::vector<std::string>{"\nPrompt:    2   6end\n"});
}

// Text larger than a block goes to the sink at once, after what was already
// buffered and before what follows, each whole and in its order.
TEST(TextOutput, LongTextKeepsItsPlace)
{
    const std::string line(3 * TextOutput::blockSize + 5, 'x');
    for (const bool formatted : {true, false}) {
        SCOPED_TRACE(formatted ? "printed" : "written");
        Recorder recorder;
        TextOutput output(recorder.sink());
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
TEST(TextOutput, FullBlockGoesFirst)
{
    Recorder recorder;
    TextOutput output(recorder.sink());
    const std::string filling(TextOutput::blockSize - 2, 'f');
    output.write(filling);
    output.write("abc");
    output.write("d");
    EXPECT_EQ(recorder.writes, std::vector<std::string>{filling});
    output.flush();
    EXPECT_EQ(recorder.writes, (std::vector<std::string>{filling, "abcd"}));
}

TEST(TextOutput, VerticalBarIsShownInFormatAndArguments)
{
    Recorder recorder;
    TextOutput output(recorder.sink());
    printWithBars(output, "\u2502", "%3s|%2d\xB3\n", "\xB3", 7);
    output.flush();
    EXPECT_EQ(recorder.writes.at(0), "  \u2502| 7\u2502\n");
}

TEST(TextOutput, PlainPrintLeavesHighBytesAlone)
{
    Recorder recorder;
    TextOutput output(recorder.sink());
    print(output, "%s", "\xB3\x80");
    output.flush();
    EXPECT_EQ(recorder.writes.at(0), "\xB3\x80");
}

}  // namespace
