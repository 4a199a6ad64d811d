// Floating-point arithmetic: rounding errors, comparison with a tolerance, float against double.
#include <cmath>
#include <iomanip>
#include <iostream>

// Prints a series of floating-point results that differ from exact arithmetic; the stream settings
// stay in force from one statement to the next.
int main()
{
    double a = 0.1 + 0.2;
    std::cout << std::fixed << std::setprecision(17);
    std::cout << "0.1 + 0.2 = " << a << '\n';
    std::cout << std::boolalpha;
    // The sum is 0.30000000000000004, so exact comparison fails while the tolerance below accepts
    // it.
    std::cout << "equal to 0.3: " << (a == 0.3) << '\n';
    std::cout << "close to 0.3: " << (std::fabs(a - 0.3) < 1e-9) << '\n';

    float f = 0.0f;
    double d = 0.0;
    for (int i = 0; i < 1000; ++i) {
        // Every addition rounds, so the error builds up, visibly in float at six decimals but not
        // in double.
        f += 0.1f;
        d += 0.1;
    }
    std::cout << std::setprecision(6);
    std::cout << "a thousand 0.1 in float:  " << f << '\n';
    std::cout << "a thousand 0.1 in double: " << d << '\n';

    double third = 1.0 / 3.0;
    std::cout << std::setprecision(3) << "1/3 = " << third << ", times 3 = " << third * 3 << '\n';
    std::cout << "1e308 * 10 is infinite: " << std::isinf(1e308 * 10) << '\n';
    std::cout << "sqrt(-1) is not a number: " << std::isnan(std::sqrt(-1.0)) << '\n';
    // std::round takes halves away from zero: 3, 4 and -3.
    std::cout << "rounding 2.5: " << std::round(2.5) << ", 3.5: " << std::round(3.5)
              << ", -2.5: " << std::round(-2.5) << '\n';
    return 0;
}
