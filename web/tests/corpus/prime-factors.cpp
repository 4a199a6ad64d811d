// Each number of the input factored into primes by trial division, as a product of powers.
#include <iostream>
#include <string>

// Divides out each factor from 2 upwards and writes the result as a product of powers, for every
// number read until the input ends or is not a number. For 360, 2 goes three times and leaves 45,
// 3 goes twice and leaves 5, and the result is "2^3 * 3^2 * 5". No test for primes is needed,
// since a composite p finds its own factors already gone.
std::string factorise(long long n)
{
    std::string result;
    for (long long p = 2; p * p <= n; ++p) {
        int power = 0;
        while (n % p == 0) {
            n /= p;
            ++power;
        }
        if (power > 0) {
            result += (result.empty() ? "" : " * ") + std::to_string(p);
            if (power > 1) {
                result += "^" + std::to_string(power);
            }
        }
    }
    // Whatever is left above 1 has no divisor up to its square root, so it is prime.
    if (n > 1) {
        result += (result.empty() ? "" : " * ") + std::to_string(n);
    }
    return result;
}

int main()
{
    long long n = 0;
    while (std::cin >> n) {
        if (n < 2) {
            std::cout << n << " has no prime factors\n";
        } else {
            std::string factors = factorise(n);
            // Only a prime factors into itself alone, so comparing the texts is enough.
            std::cout << n << " = " << factors << (factors == std::to_string(n) ? " (prime)" : "")
                      << '\n';
        }
    }
    return 0;
}
