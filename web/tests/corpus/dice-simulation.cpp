// A million rolls of two dice with a seeded std::mt19937 (the same numbers everywhere), tallied.
#include <cstdio>
#include <random>

// Draws three raw numbers from a seeded generator, then tallies the sums of two dice from the same
// sequence and prints them as a bar chart. A second generator with the same seed then has to
// repeat the three numbers.
int main()
{
    std::mt19937 generator(20240601);
    unsigned first[3];
    for (unsigned& number : first) {
        number = generator();
    }
    std::printf("the first numbers of the generator: %u %u %u\n", first[0], first[1], first[2]);
    const int rolls = 1000000;
    // Indexed directly by the sum, so entries 0 and 1 stay zero.
    int tally[13] = {};
    for (int i = 0; i < rolls; ++i) {
        // This first is local to the loop and hides the array of the same name.
        int first = static_cast<int>(generator() % 6) + 1;
        int second = static_cast<int>(generator() % 6) + 1;
        ++tally[first + second];
    }
    int mostCommon = 2;
    for (int sum = 2; sum <= 12; ++sum) {
        // The strict comparison keeps the smaller sum on a tie.
        if (tally[sum] > tally[mostCommon]) {
            mostCommon = sum;
        }
        std::printf("%2d: %6d  %5.2f%%  ", sum, tally[sum], 100.0 * tally[sum] / rolls);
        for (int star = 0; star < tally[sum] / 5000; ++star) {
            std::putchar('*');
        }
        std::putchar('\n');
    }
    std::printf("the most common sum is %d\n", mostCommon);
    std::mt19937 again(20240601);
    bool same = true;
    for (unsigned number : first) {
        same = same && again() == number;
    }
    std::printf("the same seed gives the same numbers: %s\n", same ? "yes" : "no");
    return 0;
}
