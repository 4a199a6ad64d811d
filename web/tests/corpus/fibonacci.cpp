// Fibonacci numbers three ways: plain recursion, recursion with a memo, and a loop.
#include <cstdio>
#include <vector>

// Computes Fibonacci numbers at three different costs. The counter goes up only in fibRecursive,
// which main starts once, so the printed count belongs to fib(32) alone.
long long calls = 0;

long long fibRecursive(int n)
{
    ++calls;
    return n < 2 ? n : fibRecursive(n - 1) + fibRecursive(n - 2);
}

long long fibMemo(int n, std::vector<long long>& memo)
{
    if (n < 2) {
        return n;
    }
    // Zero marks an entry not yet computed, since fib(n) is positive from n = 2 on; memo needs at
    // least n + 1 entries.
    if (memo[static_cast<unsigned>(n)] == 0) {
        memo[static_cast<unsigned>(n)] = fibMemo(n - 1, memo) + fibMemo(n - 2, memo);
    }
    return memo[static_cast<unsigned>(n)];
}

long long fibLoop(int n)
{
    long long previous = 0;
    long long current = 1;
    // Before each pass previous is fib(i) and current is fib(i + 1), so n = 0 returns 0.
    for (int i = 0; i < n; ++i) {
        long long next = previous + current;
        previous = current;
        current = next;
    }
    return previous;
}

int main()
{
    std::printf("the first 15:");
    for (int n = 0; n < 15; ++n) {
        std::printf(" %lld", fibLoop(n));
    }
    std::printf("\n");
    const int n = 32;
    long long slow = fibRecursive(n);
    std::printf("fib(%d) = %lld by recursion, in %lld calls\n", n, slow, calls);
    std::vector<long long> memo(91, 0);
    std::printf("fib(90) = %lld with a memo\n", fibMemo(90, memo));
    std::printf("fib(90) = %lld with a loop\n", fibLoop(90));
    return 0;
}
