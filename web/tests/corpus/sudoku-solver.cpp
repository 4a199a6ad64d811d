// A sudoku solved by backtracking: each empty cell tries the digits its row, column and box allow.
#include <cstdio>

// Solves the puzzle in place by depth-first search and prints the finished grid. A 0 marks an
// empty cell; solve walks the cells row by row, asks allowed about each digit, and leaves the
// solution in the shared grid when it succeeds.
int grid[9][9] = {
    {5, 3, 0, 0, 7, 0, 0, 0, 0}, {6, 0, 0, 1, 9, 5, 0, 0, 0}, {0, 9, 8, 0, 0, 0, 0, 6, 0},
    {8, 0, 0, 0, 6, 0, 0, 0, 3}, {4, 0, 0, 8, 0, 3, 0, 0, 1}, {7, 0, 0, 0, 2, 0, 0, 0, 6},
    {0, 6, 0, 0, 0, 0, 2, 8, 0}, {0, 0, 0, 4, 1, 9, 0, 0, 5}, {0, 0, 0, 0, 8, 0, 0, 7, 9},
};
long long guesses = 0;

bool allowed(int row, int column, int digit)
{
    for (int i = 0; i < 9; ++i) {
        if (grid[row][i] == digit || grid[i][column] == digit) {
            return false;
        }
    }
    // Integer division finds the top row of the box: row 7 gives 7 / 3 * 3 = 6.
    int boxRow = row / 3 * 3;
    int boxColumn = column / 3 * 3;
    for (int r = boxRow; r < boxRow + 3; ++r) {
        for (int c = boxColumn; c < boxColumn + 3; ++c) {
            if (grid[r][c] == digit) {
                return false;
            }
        }
    }
    return true;
}

bool solve(int cell)
{
    if (cell == 81) {
        return true;
    }
    // Cells are numbered along the rows, so cell 40 is row 4, column 4.
    int row = cell / 9;
    int column = cell % 9;
    if (grid[row][column] != 0) {
        return solve(cell + 1);
    }
    for (int digit = 1; digit <= 9; ++digit) {
        if (allowed(row, column, digit)) {
            ++guesses;
            // The previous digit is simply overwritten; it cannot block the next one, since the
            // two differ.
            grid[row][column] = digit;
            if (solve(cell + 1)) {
                return true;
            }
        }
    }
    // Empties the cell before going back, or later attempts would take the failed digit for a
    // given one.
    grid[row][column] = 0;
    return false;
}

int main()
{
    if (!solve(0)) {
        std::printf("no solution\n");
        return 1;
    }
    for (int row = 0; row < 9; ++row) {
        if (row % 3 == 0) {
            std::printf("+-------+-------+-------+\n");
        }
        for (int column = 0; column < 9; ++column) {
            std::printf("%s%d", column % 3 == 0 ? "| " : "", grid[row][column]);
            std::printf(" ");
        }
        std::printf("|\n");
    }
    std::printf("+-------+-------+-------+\n");
    std::printf("%lld guesses\n", guesses);
    return 0;
}
