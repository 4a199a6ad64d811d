// bubblestop: sorts ten built-in numbers with a bubble sort that stops as
// soon as a pass exchanges nothing, since the items are then in order, and
// reports how many comparisons it made. Every pass compares all nine pairs.
#include "bubble/frame.h"

namespace {

void sortUntilNoChange(bubble::Items& a, int& counter)
{
    for (std::size_t pass = 1; pass < a.size(); ++pass) {
        bool changeMade = false;
        for (std::size_t i = 0; i + 1 < a.size(); ++i) {
            if (bubble::compareStep(a, i, counter)) {
                changeMade = true;
            }
        }
        if (!changeMade) {
            break;
        }
    }
}

}  // namespace

int main()
{
    return bubble::demonstrate("bubblestop", sortUntilNoChange);
}
