// Counts that a 16-bit program would keep in 16 bits, taken past them: a
// narrower type gives another answer in each of these.
#include <gtest/gtest.h>

#include <string>

#include "tests/process.h"

namespace {

using harness::programPath;
using harness::run;

// Feeds three programs input just past what 16 bits can count, in number of entries, in amounts
// and in line length, and compares their output with text worked out here. The tests share only
// this constant, one more than the largest unsigned 16-bit value, and each runs its program afresh
// with all its input given at once.
constexpr int past16Bits = 65536;

// 65536 entries: a 16-bit count would come back to 0, and no report.
TEST(PastSixteenBits, SalesEntriesAreAllCounted)
{
    std::string entries;
    // Starting at 1 gives 65535 entries, so that the one for 70000 below is the 65536th.
    for (int i = 1; i < past16Bits; ++i) {
        entries += "1 1 2\n";
    }
    entries += "4 5 70000\n-13 0 0\n";
    const harness::Outcome outcome = run(programPath("salestable"), {.input = entries});
    ASSERT_EQ(outcome.status, 0);
    const auto report = outcome.out.find("Person 1");
    ASSERT_NE(report, std::string::npos) << "no report after 65536 entries";
    // The searches below see the report alone, without the prompts before it.
    const std::string table = outcome.out.substr(report);
    // 65535 entries of 2 make 131070, which 16 bits would turn into 65534.
    EXPECT_NE(table.find("\nProduct 1 ($):      131070            0            0            0  |"
                         "    131070\n"),
              std::string::npos)
        << table;
    // The last entry counts too: 70000 in 16 bits would be 4464.
    EXPECT_NE(table.find("\nProduct 5 ($):           0            0            0        70000  |"
                         "     70000\n"),
              std::string::npos)
        << table;
    EXPECT_TRUE(
        table.ends_with("\n\n    Total ($):      131070            0            0"
                        "        70000\n\n\n"))
        << table;
}

TEST(PastSixteenBits, LineIsConvertedWhole)
{
    std::string line;
    for (int i = 0; i < past16Bits + 10; ++i) {
        // Letters alternate in case, "aBcD" up to "Z" and round again, so both conversions have
        // work along the whole line. Its 65546 characters would be 10 in a 16-bit length.
        line += static_cast<char>(i % 2 == 0 ? 'a' + i % 26 : 'A' + i % 26);
    }
    std::string upper = line;
    std::string lower = line;
    for (std::size_t i = 0; i < line.size(); ++i) {
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[i])));
        lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i])));
    }
    const harness::Outcome outcome = run(programPath("caseconv"), {.input = line + "\n"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "\nEnter a string: \n\n\tIn uppercase: " + upper +
                               "\n\n\tIn lowercase: " + lower + "\n\n\n");
}

// Two lines that differ only in their 65537th character.
TEST(PastSixteenBits, CountAndLinesKeepTheirLength)
{
    const std::string same(past16Bits, 'x');
    const std::string lines = same + "a\n" + same + "b\n";
    // The first 65536 characters are equal, and one more brings in 'a' against 'b'. Cut to 16
    // bits, 65537 would be 1, and the answer "equal to".
    const std::pair<const char*, const char*> counts[] = {
        {"65536", "equal to"},
        {"65537", "less than"},
    };
    for (const auto& [count, verdict] : counts) {
        SCOPED_TRACE(count);
        const harness::Outcome outcome =
            run(programPath("ncompare"), {.input = lines + count + "\n"});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_TRUE(outcome.out.ends_with(std::string("\nThe first string is ") + verdict +
                                          " the second string...\n\n"))
            << outcome.out.substr(outcome.out.size() - 100);
    }
}

}  // namespace
