// goto: out of nested loops at once, a retry loop, a jump past a declaration without initialiser.
#include <cstdio>

int main()
{
    const int grid[4][5] = {
        {3, 8, 1, 9, 4},
        {7, 2, 6, 5, 0},
        {4, 4, 42, 1, 3},
        {9, 42, 8, 7, 2},
    };
    int foundRow = -1;
    int foundColumn = -1;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (grid[r][c] == 42) {
                foundRow = r;
                foundColumn = c;
                goto found;
            }
        }
    }
    std::printf("42 is not in the grid\n");
    goto searched;
found:
    std::printf("42 first at row %d, column %d\n", foundRow, foundColumn);
searched:

    int attempts = 0;
    int value = 1;
retry:
    ++attempts;
    value *= 3;
    if (value % 7 != 5) {
        goto retry;
    }
    std::printf("3 to the power %d is %d, which leaves 5 after dividing by 7\n", attempts, value);

    int n = 10;
    if (n > 5) {
        goto skip;
    }
    int unset;  // jumped over: allowed, since it has no initialiser
    unset = 1;
    std::printf("not printed %d\n", unset);
skip:
    unset = 7;
    std::printf("after the jump, unset = %d\n", unset);

    int i = 0;
loop:
    if (i < 5) {
        std::printf("%d ", i * i);
        ++i;
        goto loop;
    }
    std::printf("\n");
    return 0;
}
