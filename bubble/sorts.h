// The two bubble sorts, one for each program, side by side. Both put the
// items in ascending order with the same comparison step and count every
// comparison in `counter`; they differ in when they stop.
#pragma once

#include "bubble/frame.h"

namespace bubble {

// bubbleshrink: each pass stops one place earlier than the pass before,
// since each pass leaves its largest item at the end. It always makes all
// its passes: 9 + 8 + ... + 1 = 45 comparisons, whatever the items.
void sortWithShrinkingPasses(Items& a, int& counter);

// bubblestop: every pass compares all nine pairs, and the sort stops after
// the first pass that exchanges nothing, since the items are then in order:
// 9 comparisons for items already in order, at most 9 passes and 81.
void sortUntilNoChange(Items& a, int& counter);

}  // namespace bubble
