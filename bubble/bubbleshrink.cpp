// bubbleshrink: lists ten built-in numbers, sorts them with a bubble sort
// whose every pass stops one place earlier than the pass before, reports
// how many comparisons it made (always 45) and lists the sorted numbers.
#include <cstddef>
#include <cstdint>
#include <span>

#include "bubble/listing.h"
#include "console/console.h"

namespace bubble {

// Puts the items in ascending order, counting every comparison in
// `counter`. Each pass compares the neighbours from the front and exchanges
// a pair that is out of order, which carries the largest item of the pass
// to its end; so each pass stops one place earlier than the pass before.
// All the passes are made, whatever the items: for n items (n - 1) +
// (n - 2) + ... + 1 comparisons, 45 for ten.
void sortWithShrinkingPasses(std::span<std::int16_t> a, int& counter)
{
    for (std::size_t pass = 1; pass < a.size(); ++pass) {
        for (std::size_t i = 0; i + pass < a.size(); ++i) {
            // The comparison step: a pair out of order is exchanged
            // through `hold`, equal items never; every comparison counts.
            if (a[i] > a[i + 1]) {
                const std::int16_t hold = a[i];
                a[i] = a[i + 1];
                a[i + 1] = hold;
            }
            ++counter;
        }
    }
}

}  // namespace bubble

namespace {

constexpr console::Program program = {
    "bubbleshrink",
    "Bubble sorts ten built-in numbers, each pass one place shorter than the\n"
    "last, and counts the comparisons. It reads nothing.",
};

}  // namespace

int main(int argc, char* argv[])
{
    console::start(program, argc, argv);

    bubble::Items a = bubble::builtInItems;
    int counter = 0;

    console::clrscr();
    bubble::listOriginalOrder(a);
    bubble::sortWithShrinkingPasses(a, counter);
    bubble::reportComparisons(counter);
    bubble::listAscendingOrder(a);
    return console::finish();
}
