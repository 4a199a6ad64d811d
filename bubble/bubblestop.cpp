// bubblestop: lists ten built-in numbers, sorts them with a bubble sort
// that stops as soon as a pass exchanges nothing, reports how many
// comparisons it made (36 for these numbers) and lists the sorted numbers.
#include <cstddef>
#include <cstdint>
#include <span>

#include "bubble/listing.h"
#include "console/console.h"

namespace bubble {

// Puts the items in ascending order, counting every comparison in
// `counter`. Each pass compares all pairs of neighbours, nine for ten
// items, and exchanges a pair that is out of order; the sort stops after
// the first pass that exchanges nothing, since the items are then in order,
// and makes at most one pass fewer than there are items. For ten: 9
// comparisons for items already in order, at most 9 passes and 81.
void sortUntilNoChange(std::span<std::int16_t> a, int& counter)
{
    for (std::size_t pass = 1; pass < a.size(); ++pass) {
        bool changeMade = false;
        for (std::size_t i = 0; i + 1 < a.size(); ++i) {
            // The comparison step: a pair out of order is exchanged
            // through `hold`, equal items never; every comparison counts.
            if (a[i] > a[i + 1]) {
                const std::int16_t hold = a[i];
                a[i] = a[i + 1];
                a[i + 1] = hold;
                changeMade = true;
            }
            ++counter;
        }
        if (!changeMade) {
            break;
        }
    }
}

}  // namespace bubble

namespace {

constexpr console::Program program = {
    "bubblestop",
    "Bubble sorts ten built-in numbers, stopping after the first pass that\n"
    "exchanges nothing, and counts the comparisons. It reads nothing.",
};

}  // namespace

int main(int argc, char* argv[])
{
    console::start(program, argc, argv);

    bubble::Items a = bubble::builtInItems;
    int counter = 0;

    console::clrscr();
    bubble::listOriginalOrder(a);
    bubble::sortUntilNoChange(a, counter);
    bubble::reportComparisons(counter);
    bubble::listAscendingOrder(a);
    return console::finish();
}
