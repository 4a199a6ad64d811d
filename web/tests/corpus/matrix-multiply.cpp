// Multiplies two 300 by 300 matrices of doubles in the plain triple loop, and checks a few entries.
#include <cstdio>
#include <vector>

using Matrix = std::vector<std::vector<double>>;

// Adds up the products in the order i, k, j, so the inner loop runs along one row of b and one row
// of c, which lie contiguously in memory. Each c[i][j] is therefore complete only when the k loop
// ends, and c has to start at zero. b needs at least one row, since its width is read from b[0],
// and each row of a needs as many entries as b has rows.
Matrix multiply(const Matrix& a, const Matrix& b)
{
    std::size_t n = a.size();
    std::size_t m = b[0].size();
    std::size_t inner = b.size();
    Matrix c(n, std::vector<double>(m, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < inner; ++k) {
            double aik = a[i][k];
            for (std::size_t j = 0; j < m; ++j) {
                c[i][j] += aik * b[k][j];
            }
        }
    }
    return c;
}

int main()
{
    const std::size_t n = 300;
    Matrix a(n, std::vector<double>(n));
    Matrix b(n, std::vector<double>(n));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            // Entries of a are whole numbers from -3 to 3 and those of b multiples of 0.5 up to 2,
            // so doubles hold all the sums exactly.
            a[i][j] = static_cast<double>((i + 2 * j) % 7) - 3.0;
            b[i][j] = static_cast<double>((3 * i + j) % 5) * 0.5;
        }
    }
    Matrix c = multiply(a, b);
    double trace = 0;
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        trace += c[i][i];
        for (std::size_t j = 0; j < n; ++j) {
            total += c[i][j];
        }
    }
    std::printf("c[0][0] = %.1f, c[1][2] = %.1f, c[299][299] = %.1f\n", c[0][0], c[1][2],
                c[n - 1][n - 1]);
    std::printf("trace %.1f, sum of all entries %.1f\n", trace, total);

    Matrix small = {{1, 2}, {3, 4}};
    Matrix identity = {{1, 0}, {0, 1}};
    Matrix square = multiply(small, small);
    Matrix same = multiply(small, identity);
    std::printf("[[1 2] [3 4]] squared: [[%g %g] [%g %g]]\n", square[0][0], square[0][1],
                square[1][0], square[1][1]);
    // Exact comparison works here because small whole numbers have no rounding.
    std::printf("times the identity: %s\n", same == small ? "unchanged" : "changed");
    return 0;
}
