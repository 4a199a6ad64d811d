// Counts the ways to set n queens on an n-by-n board, none attacking
// another, by backtracking: one call for each row, recursive.
#include <cstdio>

namespace {

constexpr int size = 12;

bool isFree(const int columns[], int row, int column)
{
    for (int earlier = 0; earlier < row; ++earlier) {
        const int apart = row - earlier;
        if (columns[earlier] == column || columns[earlier] - column == apart ||
            column - columns[earlier] == apart) {
            return false;
        }
    }
    return true;
}

int solutions(int columns[], int row)
{
    if (row == size) {
        return 1;
    }
    int count = 0;
    for (int column = 0; column < size; ++column) {
        if (isFree(columns, row, column)) {
            columns[row] = column;
            count += solutions(columns, row + 1);
        }
    }
    return count;
}

}  // namespace

int main()
{
    int columns[size] = {};
    std::printf("%d queens: %d solutions\n", size, solutions(columns, 0));
    return 0;
}
