// The 0/1 knapsack problem by dynamic programming: the best load within a weight, and its items.
#include <iostream>
#include <string>
#include <vector>

// Picks the items with the highest total value whose weights stay within a capacity, taking each
// item at most once. A table is filled item by item, each row built from the row before it. The
// best value is then read from the last cell, and the table is walked backwards to find which
// items produced it. That walk relies on the whole table being kept and on how ties were settled
// while filling.
struct Item {
    std::string name;
    int weight;
    int value;
};

int main()
{
    const std::vector<Item> items = {{"map", 9, 150},
                                     {"compass", 13, 35},
                                     {"water", 153, 200},
                                     {"sandwich", 50, 160},
                                     {"glucose", 15, 60},
                                     {"tin", 68, 45},
                                     {"banana", 27, 60},
                                     {"apple", 39, 40},
                                     {"cheese", 23, 30},
                                     {"beer", 52, 10},
                                     {"suntan cream", 11, 70},
                                     {"camera", 32, 30},
                                     {"t-shirt", 24, 15},
                                     {"trousers", 48, 10},
                                     {"umbrella", 73, 40},
                                     {"waterproof trousers", 42, 70},
                                     {"waterproof overclothes", 43, 75},
                                     {"note-case", 22, 80},
                                     {"sunglasses", 7, 20},
                                     {"towel", 18, 12},
                                     {"socks", 4, 50},
                                     {"book", 30, 10}};
    const int capacity = 400;
    std::size_t n = items.size();
    // best[i][w] is the highest value reachable with the first i items and weight at most w. Row 0
    // stands for no items and stays zero, which gives the first item a row to build on.
    std::vector<std::vector<int>> best(n + 1, std::vector<int>(capacity + 1, 0));
    for (std::size_t i = 1; i <= n; ++i) {
        for (int w = 0; w <= capacity; ++w) {
            // Start from leaving item i out; since rows count from 1, that item is items[i - 1].
            best[i][static_cast<std::size_t>(w)] = best[i - 1][static_cast<std::size_t>(w)];
            int weight = items[i - 1].weight;
            if (weight <= w) {
                // Reading the previous row, not the current one, keeps an item from being taken
                // twice. For the compass (13, 35) at w = 22, the map's 150 at w = 9 gives 185,
                // which beats 150 without it.
                int with = best[i - 1][static_cast<std::size_t>(w - weight)] + items[i - 1].value;
                if (with > best[i][static_cast<std::size_t>(w)]) {
                    best[i][static_cast<std::size_t>(w)] = with;
                }
            }
        }
    }
    std::cout << "the best value within " << capacity << ": " << best[n][capacity] << '\n';
    int w = capacity;
    int totalWeight = 0;
    std::vector<std::string> chosen;
    // A value that differs from the row above means item i was taken, so its weight is given back
    // before looking at earlier items. Equal values mean it was left out, as ties were when
    // filling.
    for (std::size_t i = n; i > 0; --i) {
        if (best[i][static_cast<std::size_t>(w)] != best[i - 1][static_cast<std::size_t>(w)]) {
            chosen.push_back(items[i - 1].name);
            w -= items[i - 1].weight;
            totalWeight += items[i - 1].weight;
        }
    }
    // The walk found the last items first, so reading in reverse restores the order of the list.
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
        std::cout << "  " << *it << '\n';
    }
    std::cout << chosen.size() << " items weighing " << totalWeight << '\n';
    return 0;
}
