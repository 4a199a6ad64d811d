// bubbleshrink: a bubble sort whose every pass stops one place earlier than
// the pass before, since each pass carries the largest item it meets to its
// end. All the passes are made, whatever the items.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "console/console.h"

namespace {

constexpr console::Program program = {
    "bubbleshrink",
    "bubble sort, shrinking passes",
    "Bubble sorts ten numbers, each pass one shorter than the last, and counts the comparisons.",
};

// Puts the items in ascending order, counting every comparison in
// `counter`: for n items (n - 1) + (n - 2) + ... + 1, 45 for ten.
void sortWithShrinkingPasses(std::span<std::int16_t> a, int& counter)
{
    for (std::size_t pass = 1; pass < a.size(); ++pass) {
        for (std::size_t i = 0; i + pass < a.size(); ++i) {
            // A pair out of order is exchanged through `hold`, equal items never.
            if (a[i] > a[i + 1]) {
                const std::int16_t hold = a[i];
                a[i] = a[i + 1];
                a[i + 1] = hold;
            }
            ++counter;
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

    sortWithShrinkingPasses(a, counter);
    console::print("\n%d comparison(s) made...\n", counter);

    console::print("\nData items in ascending order:\n");
    printItems(a);
    console::print("\n");
    return console::finish();
}
