// Flood fill by recursion on a grid of characters: counts the regions of land and the size of each.
#include <cstdio>

// Scans the grid row by row and, at each '#' still left, fills the whole region with its own
// letter. The grid is both input and record of visited cells, so a region is counted once.
const int rows = 8;
const int columns = 16;
// The extra column holds the terminating null that printing a row with %s needs.
char grid[rows][columns + 1] = {
    "##..#....##.....", "##..#...###..#..", ".....#......###.", "..##.#..#.......",
    "..##...###...#..", "#......#.#..###.", "##.........####.", "###..##.......#.",
};

int fill(int r, int c, char mark)
{
    // The bounds come first so that grid is not read outside its edges.
    if (r < 0 || r >= rows || c < 0 || c >= columns || grid[r][c] != '#') {
        return 0;
    }
    // Marked before recursing, or neighbours would call each other without end.
    grid[r][c] = mark;
    return 1 + fill(r + 1, c, mark) + fill(r - 1, c, mark) + fill(r, c + 1, mark) +
           fill(r, c - 1, mark);
}

int main()
{
    int regions = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (grid[r][c] == '#') {
                char mark = static_cast<char>('a' + regions);
                int size = fill(r, c, mark);
                std::printf("region %c starts at row %d, column %d: %d cells\n", mark, r, c, size);
                ++regions;
            }
        }
    }
    std::printf("%d regions\n", regions);
    for (int r = 0; r < rows; ++r) {
        std::printf("%s\n", grid[r]);
    }
    return 0;
}
