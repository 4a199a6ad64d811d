// Counts each letter of the input, ignoring case, and draws the counts as a bar chart.
#include <cctype>
#include <cstdio>

int main()
{
    int counts[26] = {};
    int total = 0;
    int others = 0;
    int c = 0;
    while ((c = std::getchar()) != EOF) {
        if (std::isalpha(c)) {
            ++counts[std::tolower(c) - 'a'];
            ++total;
        } else if (!std::isspace(c)) {
            ++others;
        }
    }
    std::printf("%d letters, %d other characters\n", total, others);
    for (int i = 0; i < 26; ++i) {
        if (counts[i] == 0) {
            continue;
        }
        std::printf("%c %3d ", 'a' + i, counts[i]);
        for (int j = 0; j < counts[i]; ++j) {
            std::putchar('*');
        }
        std::putchar('\n');
    }
    return 0;
}
