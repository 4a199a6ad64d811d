// Macros that stand for statements, loops, an else and several
// statements: each is stepped as one statement, or not paused in, and
// does what it does in a plain run.
#include <cstdio>

#define TIMES(n) for (int k = 0; k < (n); ++k)
#define SWAP(a, b) \
    t = a;         \
    a = b;         \
    b = t
#define OTHERWISE else
#define CHECK(condition)                             \
    do {                                             \
        if (!(condition)) {                          \
            std::printf("failed: %s\n", #condition); \
        }                                            \
    } while (0)
#define MAXIMUM(a, b) ((a) > (b) ? (a) : (b))
#define LIMIT 10
#define BEGIN {
#define END }

int counted();

int main()
{
    int count = 0;
    TIMES(3) count += 1;
    int x = 1;
    int y = 2;
    int t = 0;
    if (count == 0)
        SWAP(x, y);
    if (count > 5)
        count = -1;
    OTHERWISE
    count += 10;
    CHECK(count == 13);
    CHECK(x == 2);
    SWAP(x, y);
    const int larger = MAXIMUM(x, y);
    for (int i = 0; i < LIMIT; ++i) {
        if (i == MAXIMUM(3, 4))
            break;
        count += i;
    }
    std::printf("%d %d %d %d %d %d\n", count, x, y, t, larger, counted());
    return 0;
}

// A function whose braces are macros: not paused in.
// clang-format off
int counted() BEGIN int total = 0; TIMES(4) total += 2; return total; END
