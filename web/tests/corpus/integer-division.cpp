// Integer division and remainder with negative numbers, conversions, and operator precedence.
#include <iostream>

// Prints small expressions that show truncation, conversion, precedence and the increment
// operators.
int main()
{
    const int pairs[][2] = {{7, 2}, {-7, 2}, {7, -2}, {-7, -2}, {6, 3}};
    for (const auto& pair : pairs) {
        int a = pair[0];
        int b = pair[1];
        // Division truncates towards zero and the remainder takes the sign of a: -7 / 2 is -3, -7
        // % 2 is -1, and -3 * 2 - 1 gives -7 again.
        std::cout << a << " / " << b << " = " << a / b << ", " << a << " % " << b << " = " << a % b
                  << ", check: " << (a / b) * b + a % b << '\n';
    }
    std::cout << "7 / 2 as double: " << 7 / 2.0 << '\n';
    std::cout << "int of 3.99: " << static_cast<int>(3.99)
              << ", of -3.99: " << static_cast<int>(-3.99) << '\n';
    std::cout << "char 'A' + 2 = " << 'A' + 2 << " which is " << static_cast<char>('A' + 2) << '\n';
    std::cout << "2 + 3 * 4 = " << 2 + 3 * 4 << ", (2 + 3) * 4 = " << (2 + 3) * 4 << '\n';
    std::cout << "10 - 4 - 3 = " << 10 - 4 - 3 << ", 100 / 10 / 5 = " << 100 / 10 / 5 << '\n';
    int i = 5;
    // j uses the old 5 and becomes 15; the next line raises i from 6 to 7 first, so k is 17.
    int j = i++ + 10;
    int k = ++i + 10;
    std::cout << "i = " << i << ", j = " << j << ", k = " << k << '\n';
    int x = 17;
    // x runs through 20, 40, 35, 5 and 2.
    x += 3;
    x *= 2;
    x -= 5;
    x /= 7;
    x %= 3;
    std::cout << "x = " << x << '\n';
    return 0;
}
