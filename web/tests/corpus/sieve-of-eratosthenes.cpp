// The sieve of Eratosthenes up to ten million: primes below 100, their count, the widest gap.
#include <cstdio>
#include <vector>

// Marks every composite number up to the limit, then answers all questions from that one table. A
// single pass over it finds the count, the widest gap and the twin primes, and shorter passes
// count the primes below each power of ten.
int main()
{
    const int limit = 10000000;
    // One extra element makes limit itself a valid index.
    std::vector<bool> composite(limit + 1, false);
    composite[0] = composite[1] = true;
    // A composite up to limit has a prime factor no larger than its square root, so p stops after
    // 3162.
    for (int p = 2; static_cast<long long>(p) * p <= limit; ++p) {
        if (!composite[static_cast<unsigned>(p)]) {
            // Smaller multiples of p have a smaller prime factor and are already marked.
            for (int multiple = p * p; multiple <= limit; multiple += p) {
                composite[static_cast<unsigned>(multiple)] = true;
            }
        }
    }
    std::printf("primes below 100:");
    for (int n = 2; n < 100; ++n) {
        if (!composite[static_cast<unsigned>(n)]) {
            std::printf(" %d", n);
        }
    }
    std::printf("\n");
    int count = 0;
    // Starting at 2 makes the first gap 0, so the prime 2 counts neither as a gap nor as a twin.
    int previous = 2;
    int widestGap = 0;
    int gapStart = 0;
    int twins = 0;
    for (int n = 2; n <= limit; ++n) {
        if (composite[static_cast<unsigned>(n)]) {
            continue;
        }
        ++count;
        if (n - previous > widestGap) {
            widestGap = n - previous;
            gapStart = previous;
        }
        if (n - previous == 2) {
            ++twins;
        }
        previous = n;
    }
    std::printf("%d primes up to %d, the last %d\n", count, limit, previous);
    std::printf("the widest gap: %d, after %d\n", widestGap, gapStart);
    std::printf("%d pairs of twin primes\n", twins);
    for (int power = 10; power <= limit; power *= 10) {
        int below = 0;
        for (int n = 2; n < power; ++n) {
            below += composite[static_cast<unsigned>(n)] ? 0 : 1;
        }
        std::printf("below %8d: %6d primes\n", power, below);
    }
    return 0;
}
