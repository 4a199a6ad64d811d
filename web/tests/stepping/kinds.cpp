// Values of every kind: volatile, a variable-length array, __int128, a
// member initialised with empty braces, a vector of three values, bit
// fields, unions, enumerations, references, pointers into strings and
// arrays, two-dimensional arrays and char arrays with NULs inside.
#include <cstdio>
#include <cstring>
#include <vector>

enum Colour { red, green = 5, blue };
enum class Size : char { small = 's', large = 'l' };

struct Node {
    int value = 0;
    Node* next{};
};

struct Flags {
    unsigned ready : 1;
    unsigned count : 3;
};

union Number {
    int whole;
    float real;
};

int main(int argc, char* argv[])
{
    volatile int ticks = 3;
    const int length = argc + 2;
    int scratch[length];
    for (int i = 0; i < length; ++i)
        scratch[i] = i * i;
    __int128 huge = static_cast<__int128>(1) << 100;
    Node second{2};
    Node first{1, &second};
    std::vector<int> primes{2, 3, 5};
    Flags flags{1, 5};
    auto [isReady, flagCount] = flags;
    Number number{};
    number.whole = 65;
    Colour colour = blue;
    Size size = Size::large;
    int grid[2][3] = {{1, 2, 3}, {4, 5, 6}};
    int& corner = grid[1][2];
    corner += 10;
    char text[16] = "(555) 123";
    const char* space = std::strchr(text, ' ');
    std::strtok(text, " ");
    const char* greeting = "hello";
    const char* letter = greeting + 1;
    int* cell = &grid[0][1];
    double ratio = 1.0 / 3;
    float half = 0.5f;
    bool done = ticks == 3;
    std::printf("%d %d %d %d %d %d %d %d %d %d %s %s %c %d %g %g %d %s\n", ticks,
                scratch[length - 1], static_cast<int>(huge >> 98), first.next->value, primes[2],
                flagCount + static_cast<int>(isReady) - 1, number.whole, static_cast<int>(colour),
                static_cast<int>(size), corner, text, space, *letter, *cell, ratio,
                static_cast<double>(half), done ? 1 : 0, argv[0]);
    return 0;
}
