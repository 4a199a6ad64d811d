// Pascal's triangle in a two-dimensional array, each number the sum of the two above it.
#include <iomanip>
#include <iostream>
#include <string>

// Fills the triangle row by row, prints it centred, then prints the sum of each row, which doubles
// every time from 1 to 2048.
int main()
{
    const int rows = 12;
    // Starting from zeros matters: at the right edge, k == n reads triangle[n - 1][n], which has
    // not been written.
    long long triangle[rows][rows] = {};
    for (int n = 0; n < rows; ++n) {
        triangle[n][0] = 1;
        for (int k = 1; k <= n; ++k) {
            triangle[n][k] = triangle[n - 1][k - 1] + triangle[n - 1][k];
        }
    }
    for (int n = 0; n < rows; ++n) {
        // Numbers are 4 wide, so each row shifts by half of that: 22 spaces for the first row,
        // none for the last.
        std::cout << std::string(static_cast<std::size_t>(2 * (rows - 1 - n)), ' ');
        for (int k = 0; k <= n; ++k) {
            std::cout << std::setw(4) << triangle[n][k];
        }
        std::cout << '\n';
    }
    for (int n = 0; n < rows; ++n) {
        long long sum = 0;
        for (int k = 0; k <= n; ++k) {
            sum += triangle[n][k];
        }
        std::cout << sum << (n + 1 < rows ? ' ' : '\n');
    }
    return 0;
}
