// The n queens puzzle by backtracking: the count of solutions for each n, and the first for 8.
#include <cstdio>
#include <cstdlib>

const int maxSize = 12;
int column[maxSize];  // the column of the queen in each row

bool safe(int row, int col)
{
    for (int r = 0; r < row; ++r) {
        if (column[r] == col || std::abs(column[r] - col) == row - r) {
            return false;
        }
    }
    return true;
}

int solve(int row, int size, bool printFirst, bool& printed)
{
    if (row == size) {
        if (printFirst && !printed) {
            printed = true;
            for (int r = 0; r < size; ++r) {
                for (int c = 0; c < size; ++c) {
                    std::printf("%s", column[r] == c ? " Q" : " .");
                }
                std::printf("\n");
            }
        }
        return 1;
    }
    int solutions = 0;
    for (int col = 0; col < size; ++col) {
        if (safe(row, col)) {
            column[row] = col;
            solutions += solve(row + 1, size, printFirst, printed);
        }
    }
    return solutions;
}

int main()
{
    for (int size = 1; size <= 10; ++size) {
        bool printed = false;
        std::printf("%2d queens: %d solutions\n", size, solve(0, size, false, printed));
    }
    bool printed = false;
    std::printf("the first solution for 8:\n");
    solve(0, 8, true, printed);
    return 0;
}
