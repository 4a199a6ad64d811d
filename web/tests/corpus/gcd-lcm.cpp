// Euclid's greatest common divisor by recursion and by a loop, the least common multiple, std::gcd.
#include <iostream>
#include <numeric>

// Replaces (a, b) by (b, a % b) until b is 0, when a is the divisor: (48, 18), (18, 12), (12, 6),
// (6, 0) gives 6. The loop version does the same and also serves lcm and the count of coprime
// pairs.
int gcdRecursive(int a, int b)
{
    return b == 0 ? a : gcdRecursive(b, a % b);
}

int gcdLoop(int a, int b)
{
    while (b != 0) {
        int rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

long long lcm(long long a, long long b)
{
    // Dividing before multiplying keeps the intermediate value small. Both arguments must fit in
    // int and not both be zero.
    return a / gcdLoop(static_cast<int>(a), static_cast<int>(b)) * b;
}

int main()
{
    const int pairs[][2] = {{48, 18}, {1071, 462}, {17, 5}, {100, 75}, {0, 9}, {270, 192}};
    for (const auto& pair : pairs) {
        int a = pair[0];
        int b = pair[1];
        std::cout << "gcd(" << a << ", " << b << ") = " << gcdRecursive(a, b) << " = "
                  << gcdLoop(a, b) << " = " << std::gcd(a, b) << ", lcm = " << std::lcm(a, b)
                  << '\n';
    }
    long long multiple = 1;
    for (int n = 1; n <= 20; ++n) {
        multiple = lcm(multiple, n);
    }
    std::cout << "the smallest number that 1 to 20 all divide: " << multiple << '\n';
    int coprime = 0;
    for (int a = 1; a <= 100; ++a) {
        for (int b = 1; b <= 100; ++b) {
            // Counts ordered pairs, so (2, 3) and (3, 2) are both included.
            if (gcdLoop(a, b) == 1) {
                ++coprime;
            }
        }
    }
    std::cout << coprime << " of the 10000 pairs up to 100 have no common factor\n";
    return 0;
}
