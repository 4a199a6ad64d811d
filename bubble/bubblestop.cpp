// bubblestop: lists ten built-in numbers, sorts them with a bubble sort
// that stops as soon as a pass exchanges nothing, reports how many
// comparisons it made (36 for these numbers) and lists the sorted numbers.
// The sorting loop is bubble::sortUntilNoChange, in bubble/sorts.cpp.
#include "bubble/frame.h"
#include "bubble/sorts.h"
#include "console/console.h"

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
