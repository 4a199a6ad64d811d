// break and continue in for and while loops: primes by trial division, the first repeated digit.
#include <cstdio>

// Runs three small searches in which break ends a loop once the answer is known and continue skips
// a value.
int main()
{
    std::printf("primes below 60:");
    for (int n = 2; n < 60; ++n) {
        bool prime = true;
        // A composite number has a divisor no larger than its square root. For 2 and 3 the body
        // never runs.
        for (int d = 2; d * d <= n; ++d) {
            if (n % d == 0) {
                prime = false;
                break;
            }
        }
        if (!prime) {
            continue;
        }
        std::printf(" %d", n);
    }
    std::printf("\n");

    std::printf("odd numbers up to 15 but 9:");
    int i = 0;
    while (true) {
        // Counting before the continue below keeps the loop from sticking on one value.
        ++i;
        if (i > 15) {
            break;
        }
        if (i % 2 == 0 || i == 9) {
            continue;
        }
        std::printf(" %d", i);
    }
    std::printf("\n");

    int number = 7318243;
    bool seen[10] = {};
    int repeated = -1;
    for (int rest = number; rest > 0; rest /= 10) {
        int digit = rest % 10;
        // The digits come as 3, 4, 2, 8, 1, 3, so the search stops at the second 3.
        if (seen[digit]) {
            repeated = digit;
            break;
        }
        seen[digit] = true;
    }
    std::printf("reading %d from the right, %d comes again first\n", number, repeated);
    return 0;
}
