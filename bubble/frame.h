// What the two bubble sort demonstrations share: the ten built-in items,
// the comparison step that both sorting loops are made of, and the run that
// lists the items, sorts them and reports the number of comparisons.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace bubble {

using Items = std::array<std::int16_t, 10>;

constexpr Items builtInItems = {2, 6, 4, 8, 10, 12, 89, 68, 45, 37};

// A sorting loop: puts `a` in ascending order, counting every comparison
// in `counter`.
using SortingLoop = void (*)(Items& a, int& counter);

// Compares the item at position i with the one at i + 1 and exchanges them
// when the first is the greater; equal items stay as they are. Every
// comparison counts. Returns whether the items were exchanged.
bool compareStep(Items& a, std::size_t i, int& counter);

// Runs the demonstration with `sortingLoop` and returns the exit status:
// lists the built-in items, sorts them, reports the comparisons made and
// lists the items again.
int demonstrate(const char* programName, SortingLoop sortingLoop);

}  // namespace bubble
