// Two-dimensional arrays: rows and columns, their sums, a transpose, one passed to a function.
#include <iomanip>
#include <iostream>

// Prints a table of numbers, the sums of its rows and columns, and its transpose, then a small
// chequered board. The two constants fix the table's shape in every loop.
const int rows = 3;
const int columns = 4;

// The column count is part of the parameter's type, as it is needed to locate a row; the row count
// is not, so it is passed separately.
void print(const int table[][columns], int rowCount)
{
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columns; ++c) {
            std::cout << std::setw(4) << table[r][c];
        }
        std::cout << '\n';
    }
}

int main()
{
    int table[rows][columns] = {
        {1, 2, 3, 4},
        {5, 6, 7, 8},
        {9, 10, 11, 12},
    };
    print(table, rows);
    for (int r = 0; r < rows; ++r) {
        int sum = 0;
        for (int c = 0; c < columns; ++c) {
            sum += table[r][c];
        }
        std::cout << "row " << r << " sums to " << sum << '\n';
    }
    for (int c = 0; c < columns; ++c) {
        int sum = 0;
        for (int r = 0; r < rows; ++r) {
            sum += table[r][c];
        }
        std::cout << "column " << c << " sums to " << sum << '\n';
    }
    // Has no initial values; the loops below set every element before it is read.
    int transposed[columns][rows];
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            transposed[c][r] = table[r][c];
        }
    }
    std::cout << "transposed:\n";
    // The reference keeps each row an array; a copy by auto would become a pointer, which the
    // inner loop cannot range over.
    for (const auto& row : transposed) {
        for (int value : row) {
            std::cout << std::setw(4) << value;
        }
        std::cout << '\n';
    }
    char board[3][3];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            board[r][c] = (r + c) % 2 == 0 ? 'X' : 'O';
        }
    }
    for (const auto& row : board) {
        std::cout << row[0] << '|' << row[1] << '|' << row[2] << '\n';
    }
    return 0;
}
