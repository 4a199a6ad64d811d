// What the two bubble sort demonstrations share: the ten built-in items,
// the lines that list them before and after the sort, and the line that
// reports the number of comparisons.
#pragma once

#include <array>
#include <cstdint>

namespace bubble {

using Items = std::array<std::int16_t, 10>;

constexpr Items builtInItems = {2, 6, 4, 8, 10, 12, 89, 68, 45, 37};

// "Data items in original order:" and the items, before the sort.
void listOriginalOrder(const Items& a);

// "36 comparison(s) made...", after the sort.
void reportComparisons(int counter);

// "Data items in ascending order:" and the items, after the sort.
void listAscendingOrder(const Items& a);

}  // namespace bubble
