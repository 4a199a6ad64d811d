// Conway's game of life on a small wrapped grid: a glider and a blinker over several generations.
#include <cstdio>

// Keeps the current generation in one global grid that neighbours reads, step replaces and show
// prints. Opposite edges are joined, so patterns leaving one side return on the other.
const int rows = 10;
const int columns = 20;
bool cells[rows][columns];

int neighbours(int r, int c)
{
    int count = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr != 0 || dc != 0) {
                // Adding the size first keeps the remainder from going negative: row 0 with dr =
                // -1 gives (0 - 1 + 10) % 10 = 9.
                count += cells[(r + dr + rows) % rows][(c + dc + columns) % columns] ? 1 : 0;
            }
        }
    }
    return count;
}

void step()
{
    // A separate grid is needed because neighbours must see the old generation until every cell is
    // decided.
    bool next[rows][columns];
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int n = neighbours(r, c);
            next[r][c] = n == 3 || (cells[r][c] && n == 2);
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            cells[r][c] = next[r][c];
        }
    }
}

void show(int generation)
{
    int alive = 0;
    for (const auto& row : cells) {
        for (bool cell : row) {
            alive += cell ? 1 : 0;
        }
    }
    std::printf("generation %d, %d alive:\n", generation, alive);
    for (const auto& row : cells) {
        for (bool cell : row) {
            std::putchar(cell ? '#' : '.');
        }
        std::putchar('\n');
    }
}

int main()
{
    const int glider[][2] = {{0, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (const auto& cell : glider) {
        cells[cell[0]][cell[1]] = true;
    }
    for (int c = 12; c <= 14; ++c) {
        cells[5][c] = true;
    }
    for (int generation = 0; generation <= 4; ++generation) {
        show(generation);
        step();
    }
    // The loop above stepped after its last show, so cells already holds generation 5; 35 more
    // steps reach 40.
    for (int generation = 5; generation < 40; ++generation) {
        step();
    }
    show(40);
    return 0;
}
