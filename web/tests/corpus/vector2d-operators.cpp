// A 2-D vector with +, -, scalar *, +=, unary -, == and [], and a free operator<<.
#include <cmath>
#include <iomanip>
#include <iostream>

// Two doubles with operators: the arithmetic ones return a new value, while += and the non-const
// [] change the object itself. The free operators cover a left operand that isn't a Vec2, a number
// or a stream. main prints a result from each group, then adds a velocity to a position step by
// step.
struct Vec2 {
    double x = 0;
    double y = 0;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double k) const { return {x * k, y * k}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    // Compares x and y exactly, with no tolerance for rounding.
    bool operator==(const Vec2&) const = default;
    // Returns a reference so that a[1] = 10 writes y; an index other than 0 selects y.
    double& operator[](int i) { return i == 0 ? x : y; }
    double operator[](int i) const { return i == 0 ? x : y; }
    double length() const { return std::sqrt(x * x + y * y); }
    double dot(Vec2 o) const { return x * o.x + y * o.y; }
};

Vec2 operator*(double k, Vec2 v)
{
    return v * k;
}

std::ostream& operator<<(std::ostream& out, Vec2 v)
{
    return out << '(' << v.x << ", " << v.y << ')';
}

int main()
{
    std::cout << std::fixed << std::setprecision(2);
    Vec2 a{3, 4};
    Vec2 b{1, -2};
    std::cout << "a = " << a << ", b = " << b << '\n';
    std::cout << "a + b = " << a + b << ", a - b = " << a - b << ", -a = " << -a << '\n';
    std::cout << "a * 2 = " << a * 2 << ", 0.5 * b = " << 0.5 * b << '\n';
    // The length is sqrt(9 + 16) = 5 and the dot product 3 - 8 = -5.
    std::cout << "|a| = " << a.length() << ", a . b = " << a.dot(b) << '\n';
    std::cout << std::boolalpha << "a == (3, 4): " << (a == Vec2{3, 4}) << ", a == b: " << (a == b)
              << '\n';
    a[1] = 10;
    std::cout << "after a[1] = 10: a = " << a << ", a[0] = " << a[0] << '\n';
    Vec2 position;
    Vec2 velocity{1.5, 0.25};
    for (int step = 0; step < 4; ++step) {
        position += velocity;
    }
    std::cout << "after 4 steps: " << position << '\n';
    return 0;
}
