// Recursion: each call has its own frame and its own variables.
#include <cstdio>

// Each function calls itself on smaller arguments until a base case; hanoi's levels share one
// counter by reference.
long factorial(int n)
{
    if (n <= 1)
        return 1;
    return n * factorial(n - 1);
}

int fibonacci(int n)
{
    return n < 2 ? n : fibonacci(n - 1) + fibonacci(n - 2);
}

void hanoi(int discs, char from, char to, char via, int& moves)
{
    if (discs == 0) {
        return;
    }
    hanoi(discs - 1, from, via, to, moves);
    // The largest disc moves between two smaller transfers, so 4 discs take 7 + 1 + 7 = 15 moves.
    ++moves;
    hanoi(discs - 1, via, to, from, moves);
}

int main()
{
    int moves = 0;
    hanoi(4, 'A', 'C', 'B', moves);
    std::printf("%ld %d %d\n", factorial(10), fibonacci(12), moves);
    return 0;
}
