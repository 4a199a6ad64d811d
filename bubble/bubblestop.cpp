// bubblestop: a bubble sort that stops after the first pass that exchanges
// nothing, since the items are then in order; `changeMade` tells it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "console/console.h"

namespace {

constexpr console::Program program = {
    "bubblestop",
    "bubble sort, early exit",
    "Bubble sorts ten numbers until a pass exchanges nothing, and counts the comparisons.",
};

// Puts the items in ascending order, counting every comparison in
// `counter`. Each pass compares all n - 1 pairs of neighbours, and there are
// at most n - 1 passes: for ten items, 9 comparisons when they are already
// in order, and at most 81.
void sortUntilNoChange(std::span<std::int16_t> a, int& counter)
{
    for (std::size_t pass = 1; pass < a.size(); ++pass) {
        bool changeMade = false;
        for (std::size_t i = 0; i + 1 < a.size(); ++i) {
            // A pair out of order is exchanged through `hold`, equal items never.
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

// Prints the items on one line, each in four columns.
void printItems(std::span<const std::int16_t> a)
{
    for (const std::int16_t item : a) {
        console::print("%4d", item);
    }
    console::print("\n");
}

}  // namespace

int main(int argc, char* argv[])
{
    console::start(program, argc, argv);

    std::array<std::int16_t, 10> a = {2, 6, 4, 8, 10, 12, 89, 68, 45, 37};
    int counter = 0;

    console::clrscr();
    console::print("\nData items in original order:\n");
    printItems(a);

    sortUntilNoChange(a, counter);
    console::print("\n%d comparison(s) made...\n", counter);

    console::print("\nData items in ascending order:\n");
    printItems(a);
    console::print("\n");
    return console::finish();
}
