// Sums of divisors by a sieve to two million: perfect numbers, amicable pairs, the most abundant.
#include <cstdio>
#include <vector>

int main()
{
    const int limit = 2000000;
    std::vector<int> divisorSum(limit + 1,
                                1);  // 1 divides everything; the number itself is left out
    divisorSum[0] = 0;
    divisorSum[1] = 0;
    for (int d = 2; d <= limit / 2; ++d) {
        for (int multiple = 2 * d; multiple <= limit; multiple += d) {
            divisorSum[static_cast<std::size_t>(multiple)] += d;
        }
    }
    std::printf("perfect numbers:");
    for (int n = 2; n <= limit; ++n) {
        if (divisorSum[static_cast<std::size_t>(n)] == n) {
            std::printf(" %d", n);
        }
    }
    std::printf("\namicable pairs below 100000:\n");
    for (int a = 2; a < 100000; ++a) {
        int b = divisorSum[static_cast<std::size_t>(a)];
        if (b > a && b <= limit && divisorSum[static_cast<std::size_t>(b)] == a) {
            std::printf("  %d and %d\n", a, b);
        }
    }
    int abundant = 0;
    int mostAbundant = 1;
    for (int n = 2; n <= limit; ++n) {
        if (divisorSum[static_cast<std::size_t>(n)] > n) {
            ++abundant;
        }
        // n is more abundant when its sum over n is larger: compare without division
        if (static_cast<long long>(divisorSum[static_cast<std::size_t>(n)]) * mostAbundant >
            static_cast<long long>(divisorSum[static_cast<std::size_t>(mostAbundant)]) * n) {
            mostAbundant = n;
        }
    }
    std::printf("%d abundant numbers up to %d\n", abundant, limit);
    std::printf("the most abundant: %d, whose divisors sum to %d\n", mostAbundant,
                divisorSum[static_cast<std::size_t>(mostAbundant)]);
    return 0;
}
