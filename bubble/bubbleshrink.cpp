// bubbleshrink: sorts ten built-in numbers with a bubble sort whose every
// pass stops one place earlier than the pass before, since each pass leaves
// its largest item at the end, and reports how many comparisons it made.
// It always makes all its passes: 9 + 8 + ... + 1 = 45 comparisons.
#include "bubble/frame.h"

namespace {

void sortWithShrinkingPasses(bubble::Items& a, int& counter)
{
    for (std::size_t pass = 1; pass < a.size(); ++pass) {
        for (std::size_t i = 0; i + pass < a.size(); ++i) {
            bubble::compareStep(a, i, counter);
        }
    }
}

}  // namespace

int main()
{
    return bubble::demonstrate("bubbleshrink", sortWithShrinkingPasses);
}
