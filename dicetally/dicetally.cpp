// dicetally: throws two dice 36000 times and prints, for every sum from 2 to
// 12, how many throws gave it. The throws come from a pseudo-random
// generator seeded once from the clock, so every run gives other counts,
// except that two runs in the same second give the same.
#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>

#include "console/console.h"

namespace {

constexpr console::Program program = {
    "dicetally",
    "Throws two dice 36000 times and prints how often each sum from 2 to 12\n"
    "came up. It reads nothing; the throws are seeded from the clock.",
};

constexpr int throwCount = 36000;
constexpr std::size_t faces = 6;

// The sums of two dice, from 2 to 12.
constexpr std::size_t sumCount = 2 * faces - 1;

// The generator that the C standard gives as its example of rand(): values
// from 0 to 32767, and for a given seed the same values on every system.
std::size_t nextRandom(std::uint32_t& state)
{
    state = state * 1103515245U + 12345U;
    return (state / 65536U) % 32768U;
}

}  // namespace

int main(int argc, char* argv[])
{
    console::start(program, argc, argv);

    // Only the low 16 bits of the time reach the seed.
    std::uint32_t randomState = static_cast<std::uint16_t>(std::time(nullptr));

    // Element k counts the throws whose sum is k + 2.
    std::array<int, sumCount> tallyArray{};
    for (int count = 0; count < throwCount; ++count) {
        const std::size_t r1 = nextRandom(randomState) % faces;  // the first die shows r1 + 1
        const std::size_t r2 = nextRandom(randomState) % faces;
        ++tallyArray[r1 + r2];
    }

    console::print("\n\nTotal number of times that a possible sum appears for:\n\n");
    console::print("   2     3     4     5     6     7     8     9     10    11    12\n");
    console::print("  ----  ----  ----  ----  ----  ----  ----  ----  ----  ----  ----\n");
    for (const int tally : tallyArray) {
        console::print("%6d", tally);
    }
    console::print("\n\n");
    return console::finish();
}
