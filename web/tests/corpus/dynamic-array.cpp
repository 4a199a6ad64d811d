// An array made with new[] that grows by doubling as numbers arrive, freed with delete[].
#include <cstdio>

// Reads integers until the input ends or something else turns up, then prints their sum and the
// numbers in reverse. A second part builds a table from an array of row pointers, each row
// allocated by itself.
int main()
{
    int capacity = 2;
    int count = 0;
    int* numbers = new int[capacity];
    int growths = 0;
    int value = 0;
    while (std::scanf("%d", &value) == 1) {
        // Five numbers take the capacity from 2 to 4 to 8, which is two growths.
        if (count == capacity) {
            int* bigger = new int[capacity * 2];
            for (int i = 0; i < count; ++i) {
                bigger[i] = numbers[i];
            }
            // The old array can go only after its elements have been copied.
            delete[] numbers;
            numbers = bigger;
            capacity *= 2;
            ++growths;
        }
        numbers[count++] = value;
    }
    std::printf("%d numbers, room for %d after %d growths\n", count, capacity, growths);
    long long sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += numbers[i];
    }
    std::printf("sum %lld\n", sum);
    std::printf("in reverse:");
    for (int i = count - 1; i >= 0; --i) {
        std::printf(" %d", numbers[i]);
    }
    std::printf("\n");
    delete[] numbers;

    int rows = 3;
    int columns = 4;
    int** grid = new int*[rows];
    for (int r = 0; r < rows; ++r) {
        grid[r] = new int[columns];
        for (int c = 0; c < columns; ++c) {
            grid[r][c] = r * columns + c;
        }
    }
    std::printf("grid[2][3] = %d\n", grid[2][3]);
    // The rows go first, because their addresses are held in grid.
    for (int r = 0; r < rows; ++r) {
        delete[] grid[r];
    }
    delete[] grid;
    return 0;
}
