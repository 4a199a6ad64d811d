// The longest common subsequence of two strings, by dynamic programming, read back from the table.
#include <iostream>
#include <string>
#include <vector>

// Finds a longest sequence of characters that appears in both strings in the same order, though
// not necessarily side by side. A table of lengths for all pairs of prefixes is filled first, then
// a walk back from its last corner collects the characters. If either string is empty, or they
// share nothing, the result is empty.
std::string lcs(const std::string& a, const std::string& b)
{
    // length[i][j] covers the first i characters of a and the first j of b; row 0 and column 0
    // stay zero for empty prefixes.
    std::vector<std::vector<int>> length(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            if (a[i - 1] == b[j - 1]) {
                length[i][j] = length[i - 1][j - 1] + 1;
            } else {
                length[i][j] = std::max(length[i - 1][j], length[i][j - 1]);
            }
        }
    }
    std::string common;
    std::size_t i = a.size();
    std::size_t j = b.size();
    while (i > 0 && j > 0) {
        if (a[i - 1] == b[j - 1]) {
            // The walk meets the last common character first, so each one goes in front.
            common.insert(common.begin(), a[i - 1]);
            --i;
            --j;
        } else if (length[i - 1][j] >= length[i][j - 1]) {
            // On a tie it drops a character of a. This decides which of several longest answers is
            // returned: BCBA for ABCBDAB and BDCABA.
            --i;
        } else {
            --j;
        }
    }
    return common;
}

int main()
{
    const std::pair<std::string, std::string> pairs[] = {{"ABCBDAB", "BDCABA"},
                                                         {"AGGTAB", "GXTXAYB"},
                                                         {"programming", "gaming"},
                                                         {"abc", "xyz"},
                                                         {"dynamic", "dynamic"}};
    for (const auto& [a, b] : pairs) {
        std::string common = lcs(a, b);
        std::cout << a << " and " << b << ": \"" << common << "\" (" << common.size() << ")\n";
    }
    std::string x;
    std::string y;
    // Builds repeatable strings by arithmetic; their table has 3001 by 3001 entries.
    for (int i = 0; i < 3000; ++i) {
        x += "ACGT"[(i * i + 3 * i) % 4];
        y += "ACGT"[(i * 5 + i / 3) % 4];
    }
    std::cout << "two strands of 3000: " << lcs(x, y).size() << " in common\n";
    return 0;
}
