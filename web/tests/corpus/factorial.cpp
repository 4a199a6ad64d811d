// Factorials computed by a loop and by recursion, up to the largest that unsigned long long holds.
#include <iostream>

unsigned long long factorialLoop(int n)
{
    unsigned long long result = 1;
    for (int i = 2; i <= n; ++i) {
        result *= static_cast<unsigned long long>(i);
    }
    return result;
}

unsigned long long factorialRecursive(int n)
{
    if (n <= 1) {
        return 1;
    }
    return static_cast<unsigned long long>(n) * factorialRecursive(n - 1);
}

// The number of trailing zeros of n!: the factors 5 in 1..n.
int trailingZeros(int n)
{
    int zeros = 0;
    for (int five = 5; five <= n; five *= 5) {
        zeros += n / five;
    }
    return zeros;
}

int main()
{
    for (int n = 0; n <= 20; ++n) {
        unsigned long long a = factorialLoop(n);
        unsigned long long b = factorialRecursive(n);
        std::cout << n << "! = " << a << (a == b ? "" : " (the two differ!)") << '\n';
    }
    for (int n : {25, 100, 1000}) {
        std::cout << n << "! ends in " << trailingZeros(n) << " zeros\n";
    }
    return 0;
}
