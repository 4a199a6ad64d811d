// The longest Collatz sequence that starts below a million: a long loop of simple arithmetic.
#include <cstdio>

// Follows each start down to 1 without storing earlier results, and keeps the longest run and the
// sum of steps.
int main()
{
    const long long limit = 1000000;
    long long bestStart = 1;
    int bestLength = 1;
    long long totalSteps = 0;
    for (long long start = 1; start < limit; ++start) {
        // Values climb far above their start, beyond 32 bits for some starts in this range.
        long long n = start;
        int length = 1;
        while (n != 1) {
            n = (n % 2 == 0) ? n / 2 : 3 * n + 1;
            ++length;
        }
        totalSteps += length - 1;
        // The strict comparison keeps the smallest start on a tie.
        if (length > bestLength) {
            bestLength = length;
            bestStart = start;
        }
    }
    std::printf("below %lld, %lld has the longest sequence: %d numbers\n", limit, bestStart,
                bestLength);
    std::printf("all the sequences together take %lld steps\n", totalSteps);
    std::printf("the sequence of 27:");
    // The test sits after the printing, so the final 1 is shown too.
    for (long long n = 27;; n = (n % 2 == 0) ? n / 2 : 3 * n + 1) {
        std::printf(" %lld", n);
        if (n == 1) {
            break;
        }
    }
    std::printf("\n");
    return 0;
}
