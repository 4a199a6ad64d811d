// The Fibonacci numbers by their definition, two calls for each: the
// recursion of a first lesson, and the most calls for the least work.
#include <cstdio>

int fibonacci(int n)
{
    if (n < 2) {
        return n;
    }
    return fibonacci(n - 1) + fibonacci(n - 2);
}

int main()
{
    std::printf("fibonacci(32) = %d\n", fibonacci(32));
    return 0;
}
