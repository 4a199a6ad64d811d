/*
 * Sorts by calling compareStep on neighbouring pairs from the front; the caller sets the starting
 * value of `counter`, since both loops only add to it.
 */
#include "bubble/sorts.h"

#include "bubble/frame.h"

namespace bubble {

void sortWithShrinkingPasses(std::span<std::int16_t> a, int& counter)
{
    for (std::size_t pass = 1; pass < a.size(); ++pass) {
        for (std::size_t i = 0; i + pass < a.size(); ++i) {
            compareStep(a, i, counter);
        }
    }
}

void sortUntilNoChange(std::span<std::int16_t> a, int& counter)
{
    for (std::size_t pass = 1; pass < a.size(); ++pass) {
        bool changeMade = false;
        // Written i + 1 < size, since size - 1 would wrap around for an empty span.
        for (std::size_t i = 0; i + 1 < a.size(); ++i) {
            if (compareStep(a, i, counter)) {
                changeMade = true;
            }
        }
        if (!changeMade) {
            break;
        }
    }
}

}  // namespace bubble
