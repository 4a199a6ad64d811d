// std::exit ends the program inside a function; what std::atexit was given runs in reverse order.
#include <cstdio>
#include <cstdlib>

void first()
{
    std::printf("atexit: first registered, runs last\n");
}

void second()
{
    std::printf("atexit: second registered, runs first\n");
}

void check(int value)
{
    if (value > 3) {
        std::printf("%d is too large: stopping with status 2\n", value);
        std::exit(2);
    }
    std::printf("%d is fine\n", value);
}

int main()
{
    std::atexit(first);
    std::atexit(second);
    for (int value = 1; value <= 10; ++value) {
        check(value);
    }
    std::printf("never printed\n");
    return 0;
}
