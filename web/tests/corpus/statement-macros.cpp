// Macros that stand for statements: a loop header, an else inside one, several under an if.
// clang-format off
#include <cstdio>

// Shows how macros that expand to statements behave under loops and ifs, with the printed counts
// revealing what each expansion controls.
#define TIMES(n) for (int k = 0; k < (n); ++k)
#define UNLESS(condition) if (condition) {} else
#define CHECK(condition) if (!(condition)) ++failures; else ++passes
#define SWAP(a, b) { int held = (a); (a) = (b); (b) = held; }
#define LOG_AND_COUNT(message) std::printf("%s\n", message); ++logged
// The do-while takes the caller's semicolon as part of one statement, so an else may follow it.
#define RESET_BOTH(a, b) do { (a) = 0; (b) = 0; } while (0)

int main()
{
    int count = 0;
    TIMES(3) count += 1;
    std::printf("TIMES(3) counted %d\n", count);
    TIMES(2) {
        // The inner k hides the outer one, so both loops run in full: 3 + 2 * 4 = 11.
        TIMES(4) ++count;
    }
    std::printf("then %d\n", count);

    int failures = 0;
    int passes = 0;
    CHECK(1 + 1 == 2);
    CHECK(2 * 2 == 5);
    CHECK(count > 0);
    std::printf("%d passed, %d failed\n", passes, failures);

    int x = 9;
    int y = 4;
    // The macro's own braces end the statement, so no semicolon is needed.
    if (x > y) SWAP(x, y)
    std::printf("after SWAP: x = %d, y = %d\n", x, y);

    int logged = 0;
    bool quiet = true;
    if (!quiet) LOG_AND_COUNT("this is not printed");
    std::printf("logged %d (the ++logged is outside the if)\n", logged);

    UNLESS(x > 100) std::printf("x is not above 100\n");

    if (x < y)
        RESET_BOTH(x, y);
    else
        std::printf("not reset\n");
    std::printf("x = %d, y = %d\n", x, y);
    return 0;
}
