// Strassen's recursive product of 16 by 16 matrices: seven products of halves, not eight.
#include <cstdio>
#include <vector>

using Matrix = std::vector<std::vector<long long>>;

// Checks Strassen's recursive matrix product against the schoolbook triple loop on one pair of
// matrices. Each level cuts both operands into quarters, combines them by sums and differences
// into seven half-size products, and assembles the result from those. Matrices are square vectors
// of rows returned by value, so no level changes its caller's data. The one piece of shared state
// is the count of number products, which the recursion raises at its leaves.
Matrix zeros(std::size_t n)
{
    return Matrix(n, std::vector<long long>(n, 0));
}

// Passing -1 as sign turns the sum into a - b. Both matrices must have the same side, because only
// a's size is read.
Matrix add(const Matrix& a, const Matrix& b, int sign = 1)
{
    Matrix c = zeros(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < a.size(); ++j) {
            c[i][j] = a[i][j] + sign * b[i][j];
        }
    }
    return c;
}

// The quarter of m that starts at row r and column c.
Matrix quarter(const Matrix& m, std::size_t r, std::size_t c)
{
    std::size_t half = m.size() / 2;
    Matrix q = zeros(half);
    for (std::size_t i = 0; i < half; ++i) {
        for (std::size_t j = 0; j < half; ++j) {
            q[i][j] = m[r + i][c + j];
        }
    }
    return q;
}

// Overwrites the block of m whose top left corner is (r, c); m must be large enough to hold all of
// q there.
void place(Matrix& m, const Matrix& q, std::size_t r, std::size_t c)
{
    for (std::size_t i = 0; i < q.size(); ++i) {
        for (std::size_t j = 0; j < q.size(); ++j) {
            m[r + i][c + j] = q[i][j];
        }
    }
}

long long products = 0;

// The side must be a power of two, since halving an odd side drops its last row and column. From
// 16 the recursion goes through 8, 4 and 2 to 1, giving 7 * 7 * 7 * 7 = 2401 leaf products.
Matrix strassen(const Matrix& a, const Matrix& b)
{
    std::size_t n = a.size();
    if (n == 1) {
        ++products;
        return {{a[0][0] * b[0][0]}};
    }
    std::size_t h = n / 2;
    Matrix a11 = quarter(a, 0, 0), a12 = quarter(a, 0, h), a21 = quarter(a, h, 0),
           a22 = quarter(a, h, h);
    Matrix b11 = quarter(b, 0, 0), b12 = quarter(b, 0, h), b21 = quarter(b, h, 0),
           b22 = quarter(b, h, h);
    Matrix m1 = strassen(add(a11, a22), add(b11, b22));
    Matrix m2 = strassen(add(a21, a22), b11);
    Matrix m3 = strassen(a11, add(b12, b22, -1));
    Matrix m4 = strassen(a22, add(b21, b11, -1));
    Matrix m5 = strassen(add(a11, a12), b22);
    Matrix m6 = strassen(add(a21, a11, -1), add(b11, b12));
    Matrix m7 = strassen(add(a12, a22, -1), add(b21, b22));
    Matrix c = zeros(n);
    // The top left quarter is m1 + m4 + m7 - m5.
    place(c, add(add(m1, m4), add(m7, m5, -1)), 0, 0);
    place(c, add(m3, m5), 0, h);
    place(c, add(m2, m4), h, 0);
    // The bottom right quarter is m1 - m2 + m3 + m6.
    place(c, add(add(m1, m2, -1), add(m3, m6)), h, h);
    return c;
}

Matrix plain(const Matrix& a, const Matrix& b)
{
    Matrix c = zeros(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < a.size(); ++j) {
            for (std::size_t k = 0; k < a.size(); ++k) {
                c[i][j] += a[i][k] * b[k][j];
            }
        }
    }
    return c;
}

int main()
{
    const std::size_t n = 16;
    Matrix a = zeros(n);
    Matrix b = zeros(n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            // The remainder is taken on unsigned values and cast before 4 is subtracted, so
            // entries can be negative: they run from -4 to 5.
            a[i][j] = static_cast<long long>((i * 7 + j * 3) % 10) - 4;
            b[i][j] = static_cast<long long>((i * 5 + j * 11) % 9) - 2;
        }
    }
    Matrix fast = strassen(a, b);
    Matrix slow = plain(a, b);
    std::printf("Strassen and the plain product %s; %lld products of numbers in place of %zu\n",
                fast == slow ? "agree" : "DIFFER", products, n * n * n);
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            std::printf("%6lld", fast[i][j]);
        }
        std::printf("\n");
    }
    long long sum = 0;
    for (const auto& row : fast) {
        for (long long value : row) {
            sum += value;
        }
    }
    std::printf("the sum of the product's entries: %lld\n", sum);
    return 0;
}
