// dicetally: an array of counters, one for every sum of two dice, each
// counting the throws of pseudo-random dice that gave its sum.
#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>

#include "console/console.h"

namespace {

constexpr console::Program program = {
    "dicetally",
    "a tally array",
    "Throws two dice 36000 times and prints how often each sum from 2 to 12 came up.",
};

constexpr int throwCount = 36000;
constexpr std::size_t faces = 6;

// The sums of two dice, from 2 to 12.
constexpr std::size_t sumCount = 2 * faces - 1;

// The C standard's example of rand(), 0 to 32767: a seed throws the same dice everywhere.
std::size_t nextRandom(std::uint32_t& state)
{
    state = state * 1103515245U + 12345U;
    return (state / 65536U) % 32768U;
}

}  // namespace

int main(int argc, char* argv[])
{
    console::start(program, argc, argv);

    // Seeded from the clock's low 16 bits, as a 16-bit seed holds them.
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
