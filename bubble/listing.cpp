// The listing and the messages of the two bubble sort demonstrations.
#include "bubble/listing.h"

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
