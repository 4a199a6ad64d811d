// Function-like macros and their traps: parentheses, arguments used twice, # and ##.
// clang-format off
#include <cstdio>

// Macros paste their arguments as text, and main prints what follows from that. Without
// parentheses, 2 + 1 becomes 2 + 1 * 2 + 1, which is 5 and not 9.
#define SQUARE_BAD(x) x * x
#define SQUARE(x) ((x) * (x))
#define MAX(a, b) ((a) > (b) ? (a) : (b))
// The # operator quotes the argument as written, before any macro in it is expanded.
#define SHOW(expression) std::printf("%-22s = %d\n", #expression, (expression))
#define MAKE_GETTER(name) \
    int get_##name() { return name; }
// Works only on a true array; for a pointer, sizeof would measure the pointer.
#define ARRAY_SIZE(a) (sizeof(a) / sizeof((a)[0]))
#define DEBUG_LEVEL 2

int width = 7;
int height = 3;
MAKE_GETTER(width)
MAKE_GETTER(height)

int calls = 0;
int next()
{
    return ++calls;
}

int main()
{
    SHOW(SQUARE_BAD(2 + 1));
    SHOW(SQUARE(2 + 1));
    SHOW(MAX(4, 9) * 2);
    SHOW(get_width() * get_height());
    int biggest = MAX(next(), 0);  // next() runs twice: once to compare, once to give the value
    std::printf("MAX(next(), 0) gave %d after %d calls\n", biggest, calls);
    int primes[] = {2, 3, 5, 7, 11, 13};
    std::printf("%zu primes\n", ARRAY_SIZE(primes));
#if DEBUG_LEVEL > 1
    std::printf("debug level %d: verbose\n", DEBUG_LEVEL);
#elif DEBUG_LEVEL > 0
    std::printf("debug level %d: quiet\n", DEBUG_LEVEL);
#endif
#ifdef NOT_DEFINED
    std::printf("never compiled\n");
#else
    std::printf("NOT_DEFINED is not defined\n");
#endif
#undef DEBUG_LEVEL
#ifndef DEBUG_LEVEL
    std::printf("DEBUG_LEVEL is gone\n");
#endif
    // Lines added or removed above this one change the number printed.
    std::printf("this is line %d\n", __LINE__);
    return 0;
}
