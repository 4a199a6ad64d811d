// Work done while compiling: constexpr functions, a lambda in a constant expression, static_assert.
#include <array>
#include <cstdio>

// Computes factorials, squares and a table of primes in functions that can run during compilation
// as well as at run time. firstPrimes calls isPrime to fill its array, and the static_asserts
// check results, so a wrong value stops the build.
constexpr long long factorial(int n)
{
    return n <= 1 ? 1 : n * factorial(n - 1);
}

constexpr bool isPrime(int n)
{
    if (n < 2) {
        return false;
    }
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

// A lambda without captures can be called in constant expressions from C++17 on.
constexpr auto square = [](int x) { return x * x; };

// The first N primes, found by the compiler.
template <std::size_t N>
constexpr std::array<int, N> firstPrimes()
{
    std::array<int, N> primes{};
    std::size_t found = 0;
    // The loop ends on the number of primes found, as the last prime is not known beforehand.
    for (int n = 2; found < N; ++n) {
        if (isPrime(n)) {
            primes[found++] = n;
        }
    }
    return primes;
}

// constexpr on the variable forces the table to be computed by the compiler.
constexpr auto primes = firstPrimes<20>();
constexpr int squareOfTwelve = square(12);
static_assert(factorial(10) == 3628800, "10! is 3628800");
static_assert(squareOfTwelve == 144);
static_assert(primes[19] == 71);

int main()
{
    int table[square(3)] = {};  // a lambda's result as an array's size
    for (int i = 0; i < square(3); ++i) {
        table[i] = square(i);
    }
    std::printf("squares:");
    for (int value : table) {
        std::printf(" %d", value);
    }
    // 20! is the largest factorial that fits a 64-bit signed integer.
    std::printf("\n20! = %lld\n", factorial(20));
    std::printf("the first 20 primes:");
    for (int p : primes) {
        std::printf(" %d", p);
    }
    std::printf("\n");
    constexpr auto cube = [](int x) constexpr
    {
        return x * x * x;
    };
    static_assert(cube(3) == 27);
    std::printf("cube(5) = %d, 12 squared = %d\n", cube(5), squareOfTwelve);
    return 0;
}
