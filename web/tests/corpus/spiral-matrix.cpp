// A matrix filled in a spiral from the outside in, then turned a quarter turn clockwise.
#include <iomanip>
#include <iostream>
#include <vector>

using Grid = std::vector<std::vector<int>>;

void print(const Grid& g)
{
    for (const auto& row : g) {
        for (int v : row) {
            std::cout << std::setw(4) << v;
        }
        std::cout << '\n';
    }
}

int main()
{
    const int rows = 5;
    const int columns = 6;
    Grid g(rows, std::vector<int>(columns, 0));
    int top = 0;
    int bottom = rows - 1;
    int left = 0;
    int right = columns - 1;
    int next = 1;
    // The four borders enclose the cells not yet filled, and each side moves its border inwards
    // once it is written.
    while (top <= bottom && left <= right) {
        for (int c = left; c <= right; ++c) {
            g[static_cast<std::size_t>(top)][static_cast<std::size_t>(c)] = next++;
        }
        ++top;
        for (int r = top; r <= bottom; ++r) {
            g[static_cast<std::size_t>(r)][static_cast<std::size_t>(right)] = next++;
        }
        --right;
        // The top row may have been the last one. Here the final ring is one row of two cells, 29
        // and 30; without this test the way back would overwrite 29.
        if (top <= bottom) {
            for (int c = right; c >= left; --c) {
                g[static_cast<std::size_t>(bottom)][static_cast<std::size_t>(c)] = next++;
            }
            --bottom;
        }
        // Likewise guards against going up a column that the right side has already filled.
        if (left <= right) {
            for (int r = bottom; r >= top; --r) {
                g[static_cast<std::size_t>(r)][static_cast<std::size_t>(left)] = next++;
            }
            ++left;
        }
    }
    print(g);
    // Rows and columns trade places, so the result is 6 by 5.
    Grid rotated(columns, std::vector<int>(rows, 0));
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            // Row r becomes column rows - 1 - r: the top row ends up as the last column, with the
            // 1 at rotated[0][4].
            rotated[c][rows - 1 - r] = g[r][c];
        }
    }
    std::cout << "a quarter turn clockwise:\n";
    print(rotated);
    return 0;
}
