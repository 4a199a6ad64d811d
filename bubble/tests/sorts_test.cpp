// The two sorting loops on items of every kind, not only the built-in ones:
// each puts them in the order std::sort gives, and makes exactly the
// comparisons its rule gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "console/console.h"

// The loops, each as its program's own file has it: the file is taken in
// whole, in a namespace of its own, whose main is not the test's. The
// headers it includes come first, above.
// NOLINTBEGIN(bugprone-suspicious-include)
namespace shrinking {
#include "bubble/bubbleshrink.cpp"
}  // namespace shrinking
namespace stopping {
#include "bubble/bubblestop.cpp"
}  // namespace stopping
// NOLINTEND(bugprone-suspicious-include)

namespace {

using Values = std::vector<std::int16_t>;

// The shrinking passes make every one of their comparisons whatever the
// items: n - 1 in the first pass, one fewer in each after it.
int shrinkingPassComparisons(const Values& items)
{
    const auto n = static_cast<int>(items.size());
    return n * (n - 1) / 2;
}

// The loop that stops compares the n - 1 pairs in each pass. A pass moves
// every item that has a greater one before it one place towards the front,
// so the passes that exchange something are as many as the most greater
// items that any item has before it; one more pass finds nothing to
// exchange, unless the n - 1 passes have all been made by then.
int untilNoChangeComparisons(const Values& items)
{
    const std::size_t n = items.size();
    if (n < 2) {
        return 0;
    }
    std::size_t mostGreaterBefore = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const auto greaterBefore = static_cast<std::size_t>(
            std::count_if(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(j),
                          [&](std::int16_t item) { return item > items[j]; }));
        mostGreaterBefore = std::max(mostGreaterBefore, greaterBefore);
    }
    const std::size_t passes = std::min(mostGreaterBefore + 1, n - 1);
    return static_cast<int>(passes * (n - 1));
}

struct Case {
    const char* name;
    Values items;
    int shrinkingPasses;  // the comparisons of each loop
    int untilNoChange;
};

struct Loop {
    const char* name;
    void (*sort)(std::span<std::int16_t> a, int& counter);
    int (*comparisons)(const Values& items);
    int Case::*comparisonsOfCase;  // the comparisons a case gives for the loop
};

const Loop loops[] = {
    {"shrinking passes", shrinking::sortWithShrinkingPasses, shrinkingPassComparisons,
     &Case::shrinkingPasses},
    {"until no change", stopping::sortUntilNoChange, untilNoChangeComparisons,
     &Case::untilNoChange},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class SortingLoops : public testing::TestWithParam<Case> {};

TEST_P(SortingLoops, SortAndCountAsTheirRulesSay)
{
    const Case& c = GetParam();
    Values sorted = c.items;
    std::sort(sorted.begin(), sorted.end());
    for (const Loop& loop : loops) {
        SCOPED_TRACE(loop.name);
        Values a = c.items;
        int counter = 0;
        loop.sort(a, counter);
        EXPECT_EQ(a, sorted);
        EXPECT_EQ(counter, c.*loop.comparisonsOfCase);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , SortingLoops,
    testing::Values(
        // Ten items, as the programs sort
        Case{"built_in", {2, 6, 4, 8, 10, 12, 89, 68, 45, 37}, 45, 36},
        Case{"in_order", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 45, 9},
        Case{"descending", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 45, 81},
        // The smallest item moves one place a pass: nine passes, each of
        // which exchanges something, and no tenth.
        Case{"smallest_last", {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, 45, 81},
        // The largest item goes to the end in the first pass.
        Case{"largest_first", {10, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 45, 18},
        Case{"all_equal", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 45, 9},
        Case{"duplicates", {3, 1, 3, 1, 2, 2, 3, 1, 2, 1}, 45, 63},
        Case{"extremes", {32767, -32768, 0, -1, 32767, 1, -32768, 0, 0, -32768}, 45, 72},
        // Fewer and more items
        Case{"no_items", {}, 0, 0}, Case{"one_item", {7}, 0, 0}, Case{"two_in_order", {1, 2}, 1, 1},
        Case{"two_reversed", {2, 1}, 1, 1}, Case{"two_equal", {4, 4}, 1, 1},
        Case{"three_descending", {3, 2, 1}, 3, 4},
        Case{"eleven_descending", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 55, 100}),
    testing::PrintToStringParamName());

// Many random orders of every size up to 30, with few distinct values, so
// that equal items meet, and with any values.
TEST(RandomItems, SortAsStdSortDoesWithTheComparisonsOfTheRules)
{
    std::mt19937 generator(20261222);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    std::uniform_int_distribution<int> fewValues(0, 3);
    std::uniform_int_distribution<int> anyValue(-32768, 32767);
    for (std::size_t size = 0; size <= 30; ++size) {
        for (int round = 0; round < 50; ++round) {
            Values items(size);
            for (std::int16_t& item : items) {
                item = static_cast<std::int16_t>(round % 2 == 0 ? fewValues(generator)
                                                                : anyValue(generator));
            }
            Values sorted = items;
            std::sort(sorted.begin(), sorted.end());
            for (const Loop& loop : loops) {
                Values a = items;
                int counter = 0;
                loop.sort(a, counter);
                ASSERT_EQ(a, sorted) << loop.name << ", " << size << " items, round " << round;
                ASSERT_EQ(counter, loop.comparisons(items))
                    << loop.name << ", " << size << " items, round " << round;
            }
        }
    }
}

}  // namespace
