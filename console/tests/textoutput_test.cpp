// Buffered output: what reaches the sink, when, and the line translation.
#include "console/textoutput.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <string>

namespace {

using console::TextOutput;

// What a sink has been given: every write, in order.
struct Recorder {
    std::vector<std::string> writes;
    int failWith = 0;

    TextOutput::Sink sink()
    {
        return [this](const char* bytes, std::size_t size) {
            if (failWith != 0) {
                return failWith;
            }
            writes.emplace_back(bytes, size);
            return 0;
        };
    }
};

void print(TextOutput& output, const char* format, ...) __attribute__((format(printf, 2, 3)));
void print(TextOutput& output, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    output.vprint(format, arguments);
    va_end(arguments);
}

void printTranslated(TextOutput& output, std::string_view lineChar, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void printTranslated(TextOutput& output, std::string_view lineChar, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    output.vprintTranslated(lineChar, format, arguments);
    va_end(arguments);
}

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

TEST(TextOutput, LongTextIsWrittenWhole)
{
    Recorder recorder;
    TextOutput output(recorder.sink());
    const std::string line(300000, 'x');
    print(output, "[%s]", line.c_str());
    output.flush();
    std::string all;
    for (const auto& write : recorder.writes) {
        all += write;
    }
    EXPECT_EQ(all, "[" + line + "]");
}

TEST(TextOutput, LineCharIsTranslatedInFormatAndArguments)
{
    Recorder recorder;
    TextOutput output(recorder.sink());
    printTranslated(output, "\u2502", "%3s|%2d\xB3\n", "\xB3", 7);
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

TEST(TextOutput, FirstFailureIsKeptAndNothingMoreIsWritten)
{
    Recorder recorder;
    TextOutput output(recorder.sink());
    recorder.failWith = ENOSPC;
    print(output, "lost");
    output.flush();
    recorder.failWith = 0;
    print(output, "after");
    output.flush();
    EXPECT_EQ(output.error(), ENOSPC);
    EXPECT_TRUE(recorder.writes.empty());
}

}  // namespace
