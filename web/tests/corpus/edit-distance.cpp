// The edit distance between words by dynamic programming, with the edits that achieve it.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

// Fills a table in which d[i][j] is the fewest edits that turn the first i letters of a into the
// first j of b, then walks back through it to recover one cheapest script. The distance is
// returned and the script replaces the contents of the caller's string.
int editDistance(const std::string& a, const std::string& b, std::string& script)
{
    std::size_t n = a.size();
    std::size_t m = b.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = 0; i <= n; ++i) {
        // Reaching an empty word takes one deletion per letter; the first row likewise counts
        // insertions.
        d[i][0] = static_cast<int>(i);
    }
    for (std::size_t j = 0; j <= m; ++j) {
        d[0][j] = static_cast<int>(j);
    }
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            int change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
        }
    }
    // Walk back from the corner: = keep, ~ change, - delete, + insert.
    script.clear();
    std::size_t i = n;
    std::size_t j = m;
    while (i > 0 || j > 0) {
        // Where several edits cost the same, keeping or changing a letter wins over deleting, and
        // deleting over inserting. For "flaw" and "lawn" the walk gives +===-, reversed to -===+,
        // at distance 2.
        if (i > 0 && j > 0 && d[i][j] == d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)) {
            script += a[i - 1] == b[j - 1] ? '=' : '~';
            --i;
            --j;
        } else if (i > 0 && d[i][j] == d[i - 1][j] + 1) {
            script += '-';
            --i;
        } else {
            // With i at 0 only insertions remain, so an empty a gives one + per letter of b.
            script += '+';
            --j;
        }
    }
    std::reverse(script.begin(), script.end());
    return d[n][m];
}

int main()
{
    const std::pair<std::string, std::string> pairs[] = {
        {"kitten", "sitting"}, {"flaw", "lawn"}, {"intention", "execution"},
        {"", "abc"},           {"same", "same"}, {"sunday", "saturday"}};
    for (const auto& [a, b] : pairs) {
        std::string script;
        int distance = editDistance(a, b, script);
        std::cout << '"' << a << "\" -> \"" << b << "\": " << distance << "  " << script << '\n';
    }
    std::string longA;
    std::string longB;
    for (int i = 0; i < 2000; ++i) {
        longA += static_cast<char>('a' + (i * 7) % 26);
        longB += static_cast<char>('a' + (i * 11) % 26);
    }
    std::string script;
    std::cout << "two strings of 2000 letters: " << editDistance(longA, longB, script) << '\n';
    return 0;
}
