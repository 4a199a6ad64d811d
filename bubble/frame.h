// What the two bubble sort demonstrations share: the ten built-in items,
// the comparison step that both sorting loops are made of, and the lines
// that list the items and report the number of comparisons.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace bubble {

using Items = std::array<std::int16_t, 10>;

constexpr Items builtInItems = {2, 6, 4, 8, 10, 12, 89, 68, 45, 37};

// Compares the item at position i with the one at i + 1 and exchanges them
// when the first is the greater; equal items stay as they are. Every
// comparison counts. Returns whether the items were exchanged.
bool compareStep(std::span<std::int16_t> a, std::size_t i, int& counter);

// "Data items in original order:" and the items, before the sort.
void listOriginalOrder(const Items& a);

// "36 comparison(s) made...", after the sort.
void reportComparisons(int counter);

// "Data items in ascending order:" and the items, after the sort.
void listAscendingOrder(const Items& a);

}  // namespace bubble
