#include "bubble/frame.h"

#include "console/console.h"

namespace bubble {

namespace {

void printItems(const Items& a)
{
    for (const std::int16_t item : a) {
        console::print("%4d", item);
    }
}

}  // namespace

bool compareStep(Items& a, std::size_t i, int& counter)
{
    ++counter;
    if (a[i] > a[i + 1]) {
        const std::int16_t hold = a[i];
        a[i] = a[i + 1];
        a[i + 1] = hold;
        return true;
    }
    return false;
}

int demonstrate(const char* programName, SortingLoop sortingLoop)
{
    console::start(programName);

    Items a = builtInItems;
    int counter = 0;

    console::clrscr();
    console::print("\nData items in original order:\n");
    printItems(a);
    console::print("\n");

    sortingLoop(a, counter);
    console::print("\n%d comparison(s) made...\n", counter);

    console::print("\nData items in ascending order:\n");
    printItems(a);
    console::print("\n\n");
    return console::finish();
}

}  // namespace bubble
