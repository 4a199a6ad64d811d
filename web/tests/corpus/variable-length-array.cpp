// A variable-length array, its size known only when the program runs (the compilers' extension).
#include <cstdio>

// main reads a count and that many integers, prints them backwards, then calls sumOfSquares for
// each size up to the count.
int sumOfSquares(int n)
{
    int squares[n];
    for (int i = 0; i < n; ++i) {
        squares[i] = (i + 1) * (i + 1);
    }
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += squares[i];
    }
    return sum;
}

int main()
{
    int n = 0;
    if (std::scanf("%d", &n) != 1 || n <= 0 || n > 1000) {
        std::printf("give a count from 1 to 1000\n");
        return 1;
    }
    // The check above keeps n from 1 to 1000, so the size is positive and bounded.
    int values[n];
    for (int i = 0; i < n; ++i) {
        if (std::scanf("%d", &values[i]) != 1) {
            // Text that isn't a number stays unread, so later elements become 0 too.
            values[i] = 0;
        }
    }
    std::printf("%d values, in reverse:", n);
    for (int i = n - 1; i >= 0; --i) {
        std::printf(" %d", values[i]);
    }
    std::printf("\n");
    for (int size = 1; size <= n; ++size) {
        std::printf("the squares of 1 to %d sum to %d\n", size, sumOfSquares(size));
    }
    return 0;
}
