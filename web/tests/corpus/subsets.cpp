// The subsets of a set by the bits of a counter, and those with a given sum by recursion.
#include <iostream>
#include <vector>

// Lists subsets in two ways: this recursion picks items in order until the remaining target is
// zero, while main counts through bit masks. chosen is shared by all levels, and each push is
// undone after its call. The items must be positive, because a subset is complete as soon as the
// target reaches 0.
void printSubsetsWithSum(const std::vector<int>& items, std::size_t next, int target,
                         std::vector<int>& chosen, int& found)
{
    if (target == 0) {
        ++found;
        std::cout << '{';
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            std::cout << (i > 0 ? ", " : "") << chosen[i];
        }
        std::cout << "}\n";
        return;
    }
    for (std::size_t i = next; i < items.size(); ++i) {
        if (items[i] <= target) {
            chosen.push_back(items[i]);
            // Going on from i + 1 uses each item at most once and prevents the same choice in
            // another order.
            printSubsetsWithSum(items, i + 1, target - items[i], chosen, found);
            chosen.pop_back();
        }
    }
}

int main()
{
    const char names[] = {'a', 'b', 'c', 'd'};
    const unsigned n = 4;
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        std::cout << '{';
        for (unsigned bit = 0; bit < n; ++bit) {
            // Mask 5 has bits 0 and 2 set, which prints ac.
            if ((mask & (1u << bit)) != 0) {
                std::cout << names[bit];
            }
        }
        std::cout << "} ";
    }
    std::cout << '\n';

    std::vector<int> items = {3, 34, 4, 12, 5, 2, 9, 7};
    std::vector<int> chosen;
    int found = 0;
    std::cout << "subsets that sum to 16:\n";
    printSubsetsWithSum(items, 0, 16, chosen, found);
    std::cout << found << " found\n";

    int evenSums = 0;
    for (unsigned mask = 0; mask < (1u << 20); ++mask) {
        int sum = 0;
        for (unsigned bit = 0; bit < 20; ++bit) {
            if ((mask >> bit & 1u) != 0) {
                // Bit 0 stands for the number 1, bit 19 for 20.
                sum += static_cast<int>(bit) + 1;
            }
        }
        if (sum % 2 == 0) {
            ++evenSums;
        }
    }
    std::cout << evenSums << " of the subsets of 1..20 have an even sum\n";
    return 0;
}
