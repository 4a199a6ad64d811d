// bubbleshrink: lists ten built-in numbers, sorts them with a bubble sort
// whose every pass stops one place earlier than the pass before, reports
// how many comparisons it made (always 45) and lists the sorted numbers.
// The sorting loop is bubble::sortWithShrinkingPasses, in bubble/sorts.cpp.
#include "bubble/frame.h"
#include "bubble/sorts.h"
#include "console/console.h"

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
