// The two bubble sorts, one for each program, side by side. Both put the
// items in ascending order with the same comparison step and count every
// comparison in `counter`; they differ in when they stop. The programs sort
// their ten built-in items; the loops take any number.
#pragma once

#include <cstdint>
#include <span>

namespace bubble {

// bubbleshrink: each pass stops one place earlier than the pass before,
// since each pass leaves its largest item at the end. It always makes all
// its passes: for n items (n - 1) + (n - 2) + ... + 1 comparisons, whatever
// the items, 9 + 8 + ... + 1 = 45 for ten.
void sortWithShrinkingPasses(std::span<std::int16_t> a, int& counter);

// bubblestop: every pass compares all pairs of neighbours, nine for ten
// items, and the sort stops after the first pass that exchanges nothing,
// since the items are then in order; it makes at most one pass fewer than
// there are items. For ten: 9 comparisons for items already in order, at
// most 9 passes and 81.
void sortUntilNoChange(std::span<std::int16_t> a, int& counter);

}  // namespace bubble
