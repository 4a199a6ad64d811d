// Counts the words of the input in a std::map and prints them by count, then alphabetically.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <string>
#include <vector>

// Each word is reduced to lowercase letters and counted in a map, whose entries are then copied to
// a vector to be sorted by count. The map itself still serves the alphabetical list.
int main()
{
    std::map<std::string, int> counts;
    std::string word;
    int total = 0;
    while (std::cin >> word) {
        std::string clean;
        for (char c : word) {
            // The character functions need a value in unsigned char's range, and a plain char may
            // be negative.
            if (std::isalpha(static_cast<unsigned char>(c))) {
                clean += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        }
        // A word such as "42" has no letters left and isn't counted.
        if (!clean.empty()) {
            ++counts[clean];
            ++total;
        }
    }
    std::vector<std::pair<std::string, int>> byCount(counts.begin(), counts.end());
    // The entries arrive in alphabetical order, and a stable sort keeps that order among equal
    // counts.
    std::stable_sort(byCount.begin(), byCount.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::cout << total << " words, " << counts.size() << " different\n";
    for (std::size_t i = 0; i < byCount.size() && i < 8; ++i) {
        std::cout << byCount[i].second << ' ' << byCount[i].first << '\n';
    }
    std::cout << "alphabetically:";
    for (const auto& entry : counts) {
        std::cout << ' ' << entry.first;
    }
    std::cout << '\n';
    return 0;
}
