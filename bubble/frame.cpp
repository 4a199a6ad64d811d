/*
 * Carries out the single compare-and-exchange on which a sorting loop is built, and prints the
 * item lists and the comparison count through the console library.
 */
#include "bubble/frame.h"

#include "console/console.h"

namespace bubble {

namespace {

// Each item right-aligned in four columns, with no separator.
void printItems(const Items& a)
{
    for (const std::int16_t item : a) {
        console::print("%4d", item);
    }
}

}  // namespace

// Needs i + 1 < a.size(), which is not checked: for ten items, i may be at most 8.
bool compareStep(std::span<std::int16_t> a, std::size_t i, int& counter)
{
    // Counted before the test, so a pair left alone counts too.
    ++counter;
    if (a[i] > a[i + 1]) {
        const std::int16_t hold = a[i];
        a[i] = a[i + 1];
        a[i + 1] = hold;
        return true;
    }
    return false;
}

void listOriginalOrder(const Items& a)
{
    console::print("\nData items in original order:\n");
    printItems(a);
    console::print("\n");
}

void reportComparisons(int counter)
{
    console::print("\n%d comparison(s) made...\n", counter);
}

void listAscendingOrder(const Items& a)
{
    console::print("\nData items in ascending order:\n");
    printItems(a);
    console::print("\n\n");
}

}  // namespace bubble
