// <cmath>: powers and roots, trigonometry, logarithms, rounding and hypot, in fixed decimals.
#include <cmath>
#include <iomanip>
#include <iostream>

// Prints library results as aligned text, changing the stream's precision between sections. fixed
// and setprecision last until changed, while setw holds for the next item only, which is why it is
// repeated.
int main()
{
    // The cosine of pi is -1, so this gives pi to double precision.
    const double pi = std::acos(-1.0);
    std::cout << std::fixed << std::setprecision(6);
    std::cout << "pi          " << pi << '\n';
    std::cout << "sqrt(2)     " << std::sqrt(2.0) << '\n';
    std::cout << "cbrt(27)    " << std::cbrt(27.0) << '\n';
    std::cout << "pow(2, 10)  " << std::pow(2.0, 10.0) << '\n';
    std::cout << "pow(2, 0.5) " << std::pow(2.0, 0.5) << '\n';
    std::cout << "exp(1)      " << std::exp(1.0) << '\n';
    std::cout << "log(100)    " << std::log(100.0) << '\n';
    std::cout << "log10(1000) " << std::log10(1000.0) << '\n';
    std::cout << "log2(1024)  " << std::log2(1024.0) << '\n';
    std::cout << "hypot(3, 4) " << std::hypot(3.0, 4.0) << '\n';
    std::cout << "fabs(-2.5)  " << std::fabs(-2.5) << '\n';
    std::cout << "fmod(10, 3) " << std::fmod(10.0, 3.0) << '\n';
    std::cout << std::setprecision(4);
    std::cout << "angle  sin     cos     tan\n";
    for (int degrees = 0; degrees <= 90; degrees += 15) {
        // The trigonometric functions take radians: 90 degrees becomes pi / 2.
        double r = degrees * pi / 180;
        std::cout << std::setw(5) << degrees << ' ' << std::setw(7) << std::sin(r) << ' '
                  << std::setw(7) << std::cos(r);
        // The tangent has no value at 90 degrees, and the rounded angle would print a huge number
        // instead.
        if (degrees < 90) {
            std::cout << ' ' << std::setw(7) << std::tan(r);
        }
        std::cout << '\n';
    }
    std::cout << std::setprecision(1);
    // The halves and signs show the differences: -2.5 gives floor -3, ceil -2, round -3 (away from
    // zero) and trunc -2.
    for (double x : {2.3, 2.5, 2.7, -2.3, -2.5, -2.7}) {
        std::cout << std::setw(5) << x << ": floor " << std::setw(4) << std::floor(x) << ", ceil "
                  << std::setw(4) << std::ceil(x) << ", round " << std::setw(4) << std::round(x)
                  << ", trunc " << std::setw(4) << std::trunc(x) << '\n';
    }
    // atan2 takes y first and uses both signs to find the quadrant, which the quotient -1 alone
    // could not tell.
    std::cout << std::setprecision(3) << "atan2(1, -1) = " << std::atan2(1.0, -1.0)
              << " = 3/4 pi\n";
    double a = 1;
    double b = -3;
    double c = 2;
    // The discriminant is 9 - 8 = 1, so the roots are 1 and 2.
    double root = std::sqrt(b * b - 4 * a * c);
    std::cout << "x^2 - 3x + 2 = 0 at x = " << (-b - root) / (2 * a) << " and "
              << (-b + root) / (2 * a) << '\n';
    return 0;
}
