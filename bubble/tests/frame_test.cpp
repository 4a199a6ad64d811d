// The comparison step both sorting loops are made of: exchanges only a pair
// in the wrong order, never equal items, and counts every comparison.
#include "bubble/frame.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
    const char* name;
    std::int16_t first;
    std::int16_t second;
    bool exchanged;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of its raw
// bytes.
void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompareStep : public testing::TestWithParam<StepCase> {};

TEST_P(CompareStep, ExchangesOnlyAPairOutOfOrder)
{
    const StepCase& c = GetParam();
    bubble::Items a = bubble::builtInItems;
    a[3] = c.first;
    a[4] = c.second;
    // Starting at 7 rather than 0 shows that the step adds one to the count it is given, instead
    // of setting it.
    int counter = 7;
    EXPECT_EQ(bubble::compareStep(a, 3, counter), c.exchanged);
    EXPECT_EQ(counter, 8);
    EXPECT_EQ(a[3], c.exchanged ? c.second : c.first);
    EXPECT_EQ(a[4], c.exchanged ? c.first : c.second);
    // The items on either side of the pair, at 2 and 5, must keep their built-in values.
    EXPECT_EQ(a[2], bubble::builtInItems[2]);
    EXPECT_EQ(a[5], bubble::builtInItems[5]);
}

// In "extremes", a comparison by 16-bit subtraction would go wrong: -32768 - 32767 is -65535,
// which wraps to 1 and looks greater.
INSTANTIATE_TEST_SUITE_P(, CompareStep,
                         testing::Values(StepCase{"greater_first", 9, 4, true},
                                         StepCase{"in_order", 4, 9, false},
                                         StepCase{"equal_items_stay", 5, 5, false},
                                         StepCase{"negative", -1, -5, true},
                                         StepCase{"extremes", -32768, 32767, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
