// A Fraction class with overloaded + - * /, ==, <, unary minus and <<, in lowest terms.
#include <iostream>
#include <numeric>

// Keeps a rational number in lowest terms with a positive denominator. The arithmetic operators
// build their result through the constructor, which calls reduce, so the comparisons and the
// output can rely on that form.
class Fraction {
public:
    // With one argument the denominator is 1, so Fraction(3) is 3/1; with none the value is 0/1.
    Fraction(long long numerator = 0, long long denominator = 1)
        : num_(numerator), den_(denominator)
    {
        reduce();
    }

    Fraction operator+(const Fraction& o) const
    {
        // For 1/2 + 1/3 this gives (1 * 3 + 1 * 2) / (2 * 3) = 5/6.
        return {num_ * o.den_ + o.num_ * den_, den_ * o.den_};
    }
    Fraction operator-(const Fraction& o) const
    {
        return {num_ * o.den_ - o.num_ * den_, den_ * o.den_};
    }
    Fraction operator*(const Fraction& o) const { return {num_ * o.num_, den_ * o.den_}; }
    Fraction operator/(const Fraction& o) const { return {num_ * o.den_, den_ * o.num_}; }
    Fraction operator-() const { return {-num_, den_}; }
    Fraction& operator+=(const Fraction& o)
    {
        *this = *this + o;
        return *this;
    }
    // Comparing the fields is enough because equal values have the same lowest terms: 2/4 is
    // stored as 1/2.
    bool operator==(const Fraction& o) const { return num_ == o.num_ && den_ == o.den_; }
    // Cross-multiplying keeps the order only because both denominators are positive: 1/3 < 1/2
    // becomes 1 * 2 < 1 * 3.
    bool operator<(const Fraction& o) const { return num_ * o.den_ < o.num_ * den_; }
    double value() const { return static_cast<double>(num_) / static_cast<double>(den_); }

    friend std::ostream& operator<<(std::ostream& out, const Fraction& f)
    {
        out << f.num_;
        if (f.den_ != 1) {
            out << '/' << f.den_;
        }
        return out;
    }

private:
    void reduce()
    {
        // The sign moves to the numerator: 6/-8 becomes -6/8, then -3/4 after dividing by 2.
        if (den_ < 0) {
            num_ = -num_;
            den_ = -den_;
        }
        // A numerator of zero gives the denominator itself, so zero ends up as 0/1.
        long long g = std::gcd(num_, den_);
        if (g > 1) {
            num_ /= g;
            den_ /= g;
        }
    }

    long long num_;
    long long den_;
};

int main()
{
    Fraction half(1, 2);
    Fraction third(1, 3);
    std::cout << half << " + " << third << " = " << half + third << '\n';
    std::cout << half << " - " << third << " = " << half - third << '\n';
    std::cout << half << " * " << third << " = " << half * third << '\n';
    std::cout << half << " / " << third << " = " << half / third << '\n';
    std::cout << "-(" << half << ") = " << -half << ", 6/-8 = " << Fraction(6, -8)
              << ", 4/2 = " << Fraction(4, 2) << '\n';
    std::cout << std::boolalpha << "2/4 == 1/2: " << (Fraction(2, 4) == half)
              << ", 1/3 < 1/2: " << (third < half) << '\n';
    Fraction harmonic;
    for (int n = 1; n <= 10; ++n) {
        harmonic += Fraction(1, n);
    }
    std::cout << "1 + 1/2 + ... + 1/10 = " << harmonic << " = " << harmonic.value() << '\n';
    std::cout << "3 + 1/4 = " << Fraction(3) + Fraction(1, 4) << '\n';
    return 0;
}
