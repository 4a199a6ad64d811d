// Reads "name score" pairs with scanf until the end of input and prints a table with printf.
#include <cstdio>

int main()
{
    char name[32];
    int score = 0;
    int total = 0;
    int count = 0;
    int best = -1;
    char bestName[32] = "";
    std::printf("%-10s %5s\n", "name", "score");
    while (std::scanf("%31s %d", name, &score) == 2) {
        std::printf("%-10s %5d\n", name, score);
        total += score;
        ++count;
        if (score > best) {
            best = score;
            std::snprintf(bestName, sizeof bestName, "%s", name);
        }
    }
    if (count > 0) {
        std::printf("%d scores, average %.1f, best %s with %d\n", count,
                    static_cast<double>(total) / count, bestName, best);
    }
    return 0;
}
