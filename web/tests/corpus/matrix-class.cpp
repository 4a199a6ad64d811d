// A matrix class: a std::vector of entries, operator() to reach one, operator*, and a power.
#include <iostream>
#include <vector>

// Stores a matrix row by row in a single vector and gives access to the entries through the call
// operator. Multiplication, comparison and printing all build on that layout, and a free function
// raises a matrix to a power by repeated squaring. Indexes and matching dimensions are up to the
// caller.
class Matrix {
public:
    // Cells start at zero, which operator* relies on when it adds into its result.
    Matrix(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns), 0)
    {
    }

    static Matrix identity(int n)
    {
        Matrix m(n, n);
        for (int i = 0; i < n; ++i) {
            m(i, i) = 1;
        }
        return m;
    }

    long long& operator()(int r, int c)
    {
        // In a 2 by 3 matrix, entry (1, 2) is cell 1 * 3 + 2 = 5.
        return cells_[static_cast<std::size_t>(r * columns_ + c)];
    }
    long long operator()(int r, int c) const
    {
        return cells_[static_cast<std::size_t>(r * columns_ + c)];
    }

    // columns_ must equal o.rows_, because k runs along both.
    Matrix operator*(const Matrix& o) const
    {
        Matrix product(rows_, o.columns_);
        for (int i = 0; i < rows_; ++i) {
            for (int j = 0; j < o.columns_; ++j) {
                for (int k = 0; k < columns_; ++k) {
                    product(i, j) += (*this)(i, k) * o(k, j);
                }
            }
        }
        return product;
    }

    bool operator==(const Matrix& o) const
    {
        // The dimensions matter as well: a 2 by 3 and a 3 by 2 matrix can hold the same cells.
        return rows_ == o.rows_ && columns_ == o.columns_ && cells_ == o.cells_;
    }

    friend std::ostream& operator<<(std::ostream& out, const Matrix& m)
    {
        for (int r = 0; r < m.rows_; ++r) {
            out << '[';
            for (int c = 0; c < m.columns_; ++c) {
                out << (c > 0 ? " " : "") << m(r, c);
            }
            out << "]\n";
        }
        return out;
    }

private:
    int rows_;
    int columns_;
    std::vector<long long> cells_;
};

// Multiplies in the squares picked by the binary digits of exponent: 50 uses the powers 2, 16 and
// 32. The base must be 2 by 2 to fit the identity, and an exponent of 0 returns that identity.
Matrix power(Matrix base, int exponent)
{
    Matrix result = Matrix::identity(2);
    while (exponent > 0) {
        if (exponent % 2 == 1) {
            result = result * base;
        }
        base = base * base;
        exponent /= 2;
    }
    return result;
}

int main()
{
    Matrix a(2, 3);
    Matrix b(3, 2);
    int value = 1;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            a(r, c) = value;
            // b is a turned on its side and multiplied by ten, so a * b is [140 320] [320 770].
            b(c, r) = value * 10;
            ++value;
        }
    }
    std::cout << "a =\n" << a << "b =\n" << b << "a * b =\n" << a * b;
    Matrix fibonacci(2, 2);
    fibonacci(0, 0) = 1;
    fibonacci(0, 1) = 1;
    fibonacci(1, 0) = 1;
    std::cout << "[[1 1] [1 0]] to the 50th:\n" << power(fibonacci, 50);
    std::cout << std::boolalpha << "identity * identity == identity: "
              << (Matrix::identity(3) * Matrix::identity(3) == Matrix::identity(3)) << '\n';
    return 0;
}
