// Determinants of integer matrices by expansion along a row (recursion) and by elimination.
#include <iostream>
#include <vector>

using Matrix = std::vector<std::vector<long long>>;

// Computes a determinant in two ways so that main can print the results side by side. The
// expansion calls itself on ever smaller matrices, so its work grows factorially with the size,
// while the elimination needs about n cubed steps. Both expect a square matrix with at least one
// row.
long long expand(const Matrix& m)
{
    std::size_t n = m.size();
    if (n == 1) {
        return m[0][0];
    }
    long long total = 0;
    for (std::size_t column = 0; column < n; ++column) {
        Matrix minor;
        // The minor leaves out row 0 and the current column.
        for (std::size_t r = 1; r < n; ++r) {
            std::vector<long long> row;
            for (std::size_t c = 0; c < n; ++c) {
                if (c != column) {
                    row.push_back(m[r][c]);
                }
            }
            minor.push_back(row);
        }
        long long term = m[0][column] * expand(minor);
        total += column % 2 == 0 ? term : -term;
    }
    return total;
}

// Fraction-free elimination: every division is exact.
long long bareiss(Matrix m)
{
    std::size_t n = m.size();
    long long previous = 1;
    int sign = 1;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        // The pivot becomes a divisor in the next round, so it can't be zero. Swapping two rows
        // flips the determinant's sign, and a column with no nonzero entry left makes the
        // determinant 0.
        if (m[k][k] == 0) {
            std::size_t swap = k + 1;
            while (swap < n && m[swap][k] == 0) {
                ++swap;
            }
            if (swap == n) {
                return 0;
            }
            std::swap(m[k], m[swap]);
            sign = -sign;
        }
        for (std::size_t i = k + 1; i < n; ++i) {
            for (std::size_t j = k + 1; j < n; ++j) {
                // For the 3 by 3 example starting with 2, the first round leaves 6, -4, 11 and 9;
                // the second gives (9 * 6 - 11 * -4) / 2 = 49, the determinant.
                m[i][j] = (m[i][j] * m[k][k] - m[i][k] * m[k][j]) / previous;
            }
        }
        previous = m[k][k];
    }
    return sign * m[n - 1][n - 1];
}

int main()
{
    const Matrix examples[] = {
        {{4}},
        {{1, 2}, {3, 4}},
        {{2, -3, 1}, {2, 0, -1}, {1, 4, 5}},
        {{0, 1, 2}, {1, 0, 3}, {4, -3, 8}},
        {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
    };
    for (const Matrix& m : examples) {
        std::cout << m.size() << " by " << m.size() << ": " << expand(m) << " = " << bareiss(m)
                  << '\n';
    }
    Matrix big(9, std::vector<long long>(9));
    for (std::size_t r = 0; r < 9; ++r) {
        for (std::size_t c = 0; c < 9; ++c) {
            // The cast comes before the subtraction because the unsigned remainder would wrap
            // below zero. Entries run from -6 to 6.
            big[r][c] = static_cast<long long>((r * 7 + c * c * c + 2 * r * c + 1) % 13) - 6;
        }
    }
    std::cout << "9 by 9: " << expand(big) << " by expansion, " << bareiss(big)
              << " by elimination\n";
    return 0;
}
