// Coin change by dynamic programming: the fewest coins for each amount, and the ways to make it.
#include <iostream>
#include <vector>

// Fills tables indexed by amount, each entry built from smaller amounts already solved. One table
// counts the combinations, another holds the fewest coins, and lastCoin records the choice behind
// each minimum so that the coins can be listed afterwards.
int main()
{
    const std::vector<int> coins = {1, 5, 10, 25, 50};
    const int largest = 300;
    // Larger than any real count here, yet adding 1 cannot overflow.
    const int impossible = 1000000;
    std::vector<int> fewest(largest + 1, impossible);
    std::vector<int> lastCoin(largest + 1, 0);
    std::vector<long long> ways(largest + 1, 0);
    fewest[0] = 0;
    // Zero is made in one way, by taking no coin, and the other counts grow from this.
    ways[0] = 1;
    // With the coins outside, 5 + 1 and 1 + 5 count as one way. Rising amounts let a coin be used
    // repeatedly, so 7 has 2 ways.
    for (int coin : coins) {
        for (int amount = coin; amount <= largest; ++amount) {
            ways[static_cast<std::size_t>(amount)] += ways[static_cast<std::size_t>(amount - coin)];
        }
    }
    for (int amount = 1; amount <= largest; ++amount) {
        for (int coin : coins) {
            if (coin <= amount && fewest[static_cast<std::size_t>(amount - coin)] + 1 <
                                      fewest[static_cast<std::size_t>(amount)]) {
                fewest[static_cast<std::size_t>(amount)] =
                    fewest[static_cast<std::size_t>(amount - coin)] + 1;
                lastCoin[static_cast<std::size_t>(amount)] = coin;
            }
        }
    }
    for (int amount : {0, 7, 30, 99, 100, 163, 300}) {
        std::cout << amount << ": " << fewest[static_cast<std::size_t>(amount)] << " coins (";
        // Goes back through the recorded coins: 30 gives 5, then 25, then stops at 0. Coin 1 makes
        // each amount reachable, so rest always shrinks.
        for (int rest = amount; rest > 0; rest -= lastCoin[static_cast<std::size_t>(rest)]) {
            std::cout << lastCoin[static_cast<std::size_t>(rest)]
                      << (rest == lastCoin[static_cast<std::size_t>(rest)] ? "" : " ");
        }
        std::cout << "), " << ways[static_cast<std::size_t>(amount)] << " ways\n";
    }
    // With coins 1, 3 and 4, always taking the largest coin is not the best.
    const std::vector<int> odd = {1, 3, 4};
    std::vector<int> best(7, impossible);
    best[0] = 0;
    for (int amount = 1; amount <= 6; ++amount) {
        for (int coin : odd) {
            if (coin <= amount) {
                best[static_cast<std::size_t>(amount)] =
                    std::min(best[static_cast<std::size_t>(amount)],
                             best[static_cast<std::size_t>(amount - coin)] + 1);
            }
        }
    }
    // The table finds 3 + 3, while the largest first would give 4 + 1 + 1.
    std::cout << "6 with coins 1, 3, 4: " << best[6]
              << " coins (taking the largest first gives 3)\n";
    return 0;
}
