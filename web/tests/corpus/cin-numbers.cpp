// Reads two whole numbers with std::cin and prints what arithmetic makes of them.
#include <iostream>

// Reads two integers and a decimal from standard input, printing results after each read.
int main()
{
    int a = 0;
    int b = 0;
    std::cout << "Enter two numbers: ";
    std::cin >> a >> b;
    std::cout << '\n';
    std::cout << a << " + " << b << " = " << a + b << '\n';
    std::cout << a << " - " << b << " = " << a - b << '\n';
    std::cout << a << " * " << b << " = " << a * b << '\n';
    // Integer / and % are both undefined for a zero divisor.
    if (b != 0) {
        std::cout << a << " / " << b << " = " << a / b << " remainder " << a % b << '\n';
        // The cast must come before the division: 7 / 2 is 3, but 7.0 / 2 is 3.5.
        std::cout << a << " / " << b << " as a decimal = " << static_cast<double>(a) / b << '\n';
    } else {
        std::cout << "no division by zero\n";
    }
    double x = 0;
    std::cout << "And a decimal: ";
    std::cin >> x;
    std::cout << '\n' << x << " squared is " << x * x << '\n';
    return 0;
}
