// Counts in a std::unordered_map, copied into a vector and sorted so that the order is fixed.
#include <algorithm>
#include <iostream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Counts the words of a sentence and prints the repeated ones in a fixed order, then finds
// repeated numbers with a set. Hash containers promise no order of their own, so the results are
// sorted in vectors first.
int main()
{
    const std::string text =
        "to be or not to be that is the question whether tis nobler in the mind to suffer the "
        "slings and arrows";
    std::unordered_map<std::string, int> counts;
    std::string word;
    // The added space ends the last word, which would otherwise not be counted.
    for (char c : text + " ") {
        if (c == ' ') {
            if (!word.empty()) {
                ++counts[word];
                word.clear();
            }
        } else {
            word += c;
        }
    }
    std::vector<std::pair<std::string, int>> entries(counts.begin(), counts.end());
    // Higher counts come first and ties go alphabetically: the 3, to 3, be 2.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::cout << counts.size() << " different words\n";
    for (const auto& [w, n] : entries) {
        if (n > 1) {
            std::cout << w << ' ' << n << '\n';
        }
    }
    std::cout << std::boolalpha << "contains \"mind\": " << counts.contains("mind")
              << ", \"heart\": " << (counts.find("heart") != counts.end()) << '\n';
    std::unordered_set<int> seen;
    std::vector<int> repeats;
    for (int n : {4, 7, 1, 4, 9, 7, 7, 3}) {
        // insert reports false for a number already present, so three sevens add two entries,
        // giving 4 7 7.
        if (!seen.insert(n).second) {
            repeats.push_back(n);
        }
    }
    std::sort(repeats.begin(), repeats.end());
    std::cout << "repeated:";
    for (int n : repeats) {
        std::cout << ' ' << n;
    }
    std::cout << '\n';
    return 0;
}
