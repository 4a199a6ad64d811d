// Multiplies two square matrices of doubles, the plain way and by
// Strassen's seven products on halves, recursively down to small blocks,
// and checks that both give the same.
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using Matrix = std::vector<double>;  // n by n, row by row

constexpr int size = 512;
// Halving a size of 512 gives 256, 128, 64, 32 and then 16, where the recursion ends. Each size
// above this limit must be even, so a change to either constant has to keep that true.
constexpr int smallest = 16;  // a block this small is multiplied the plain way

// Both matrices must hold at least n * n items. With k in the middle loop, the inner loop runs
// along one row of b and one row of c, which lie together in memory; c must start at zero since it
// gathers the products.
Matrix multiply(const Matrix& a, const Matrix& b, int n)
{
    Matrix c(static_cast<std::size_t>(n * n), 0.0);
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < n; ++k) {
            const double left = a[static_cast<std::size_t>(i * n + k)];
            for (int j = 0; j < n; ++j) {
                c[static_cast<std::size_t>(i * n + j)] +=
                    left * b[static_cast<std::size_t>(k * n + j)];
            }
        }
    }
    return c;
}

// The quarter of m at block row r and block column c, or the sum or
// difference of two matrices.
Matrix quarter(const Matrix& m, int n, int r, int c)
{
    const int half = n / 2;
    Matrix q(static_cast<std::size_t>(half * half));
    for (int i = 0; i < half; ++i) {
        for (int j = 0; j < half; ++j) {
            // With n = 4, r = 1 and c = 0, item (0, 1) of the quarter comes from (1 * 2 + 0) * 4 +
            // 0 * 2 + 1 = 9, in the third row of m.
            q[static_cast<std::size_t>(i * half + j)] =
                m[static_cast<std::size_t>((r * half + i) * n + c * half + j)];
        }
    }
    return q;
}

// A sign of 1 adds and -1 subtracts. The size is taken from a alone, so b must be at least as
// large.
Matrix combined(const Matrix& a, const Matrix& b, double sign)
{
    Matrix c(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        c[i] = a[i] + sign * b[i];
    }
    return c;
}

// Seven recursive products replace the eight that multiplying by quarters would take, at the price
// of more additions. From 512 down to 16 that makes 7^5 = 16807 small multiplications, not 8^5 =
// 32768.
Matrix strassen(const Matrix& a, const Matrix& b, int n)
{
    if (n <= smallest) {
        return multiply(a, b, n);
    }
    const int half = n / 2;
    const Matrix a11 = quarter(a, n, 0, 0), a12 = quarter(a, n, 0, 1), a21 = quarter(a, n, 1, 0),
                 a22 = quarter(a, n, 1, 1);
    const Matrix b11 = quarter(b, n, 0, 0), b12 = quarter(b, n, 0, 1), b21 = quarter(b, n, 1, 0),
                 b22 = quarter(b, n, 1, 1);
    const Matrix m1 = strassen(combined(a11, a22, 1), combined(b11, b22, 1), half);
    const Matrix m2 = strassen(combined(a21, a22, 1), b11, half);
    const Matrix m3 = strassen(a11, combined(b12, b22, -1), half);
    const Matrix m4 = strassen(a22, combined(b21, b11, -1), half);
    const Matrix m5 = strassen(combined(a11, a12, 1), b22, half);
    const Matrix m6 = strassen(combined(a21, a11, -1), combined(b11, b12, 1), half);
    const Matrix m7 = strassen(combined(a12, a22, -1), combined(b21, b22, 1), half);
    Matrix c(static_cast<std::size_t>(n * n));
    for (int i = 0; i < half; ++i) {
        for (int j = 0; j < half; ++j) {
            const auto at = static_cast<std::size_t>(i * half + j);
            const auto top = static_cast<std::size_t>(i * n + j);
            const auto bottom = static_cast<std::size_t>((i + half) * n + j);
            c[top] = m1[at] + m4[at] - m5[at] + m7[at];
            // The unwanted a11 * b22 cancels here: m3 is a11 * b12 - a11 * b22 and m5 is a11 * b22
            // + a12 * b22, which leaves a11 * b12 + a12 * b22, the top right quarter.
            c[top + static_cast<std::size_t>(half)] = m3[at] + m5[at];
            c[bottom] = m2[at] + m4[at];
            c[bottom + static_cast<std::size_t>(half)] = m1[at] - m2[at] + m3[at] + m6[at];
        }
    }
    return c;
}

}  // namespace

int main()
{
    Matrix a(static_cast<std::size_t>(size * size));
    Matrix b(static_cast<std::size_t>(size * size));
    for (int i = 0; i < size * size; ++i) {
        // The items are small multiples of a half, from -3 to 3 in a and from 0 to 2 in b, so
        // doubles hold the sums and products of both methods exactly, and the order of additions
        // makes no difference.
        a[static_cast<std::size_t>(i)] = (i % 7) - 3.0;
        b[static_cast<std::size_t>(i)] = (i % 5) * 0.5;
    }
    const Matrix plain = multiply(a, b, size);
    const Matrix fast = strassen(a, b, size);
    double largestDifference = 0;
    double trace = 0;
    for (int i = 0; i < size * size; ++i) {
        largestDifference = std::fmax(
            largestDifference,
            std::fabs(plain[static_cast<std::size_t>(i)] - fast[static_cast<std::size_t>(i)]));
    }
    for (int i = 0; i < size; ++i) {
        trace += plain[static_cast<std::size_t>(i * size + i)];
    }
    std::printf("trace %.1f, largest difference %g\n", trace, largestDifference);
    return 0;
}
