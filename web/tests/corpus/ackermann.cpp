// Ackermann's function: recursion that grows very deep very fast, counted in calls.
#include <cstdio>

// Evaluates A(m, n) by plain recursion and counts the calls in a global, which main zeroes before
// each top-level evaluation.
long long calls = 0;

int ackermann(int m, int n)
{
    ++calls;
    if (m == 0) {
        return n + 1;
    }
    if (n == 0) {
        return ackermann(m - 1, 1);
    }
    // The inner call finishes first: A(1, 1) becomes A(0, A(1, 0)) = A(0, 2) = 3, in 4 calls.
    return ackermann(m - 1, ackermann(m, n - 1));
}

int main()
{
    for (int m = 0; m <= 3; ++m) {
        for (int n = 0; n <= 5; ++n) {
            calls = 0;
            int value = ackermann(m, n);
            std::printf("A(%d, %d) = %3d in %6lld calls\n", m, n, value, calls);
        }
    }
    calls = 0;
    int deep = ackermann(3, 8);
    std::printf("A(3, 8) = %d in %lld calls\n", deep, calls);
    return 0;
}
