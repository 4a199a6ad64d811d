// Odd corners of C++ that a learner's program may have: C-style typedef'd
// structs, a local enumeration, a pointer to member, std::function,
// mutual recursion, a static local, shadowing, if constexpr, a lambda that
// captures this, an if with structured bindings, several declarators of
// different kinds in one declaration, pointers and references to
// functions and arrays, and UTF-8 text.
#include <cstdio>
#include <functional>
#include <map>
#include <string>

typedef struct {
    int x;
    int y;
} Point;

struct Counter {
    int count = 0;
    std::function<int(int)> scale = [](int n) { return n * 2; };
    void addTwice(int n)
    {
        const auto add = [this](int m) { count += m; };
        add(n);
        add(n);
    }
};

bool isOdd(int n);

bool isEven(int n)
{
    return n == 0 ? true : isOdd(n - 1);
}

bool isOdd(int n)
{
    return n == 0 ? false : isEven(n - 1);
}

int twice(int n)
{
    return 2 * n;
}

int calls()
{
    static int made = 0;
    return ++made;
}

template <typename T>
int sizeOf(T value)
{
    if constexpr (sizeof(T) > 4) {
        return static_cast<int>(sizeof value) * 10;
    } else {
        return static_cast<int>(sizeof value);
    }
}

int main(void)
{
    Point point = {3, 4};
    enum Step { first, second };
    Step step = second;
    int Point::*field = &Point::y;
    Counter counter;
    counter.addTwice(5);
    const int scaled = counter.scale(counter.count);
    std::map<std::string, int> seen;
    if (auto [where, added] = seen.insert({"é", 1}); added) {
        where->second += 1;
    }
    int total = 0, *cell = &total, &same = total;
    for (int i = 0; i < 3; ++i) {
        int total = i * 10;  // shadows main's
        *cell += total;
    }
    same += 1;
    calls();
    calls();
    int values[] = {1, 2, 3};
    for (int& value : values)
        value *= 2;
    for (int each : {7, 8})
        total += each;
    const char* const names[] = {"zero", "ünï"};
    int (*operation)(int) = twice;
    int (&sameOperation)(int) = twice;
    int (*table[2])(int) = {twice, nullptr};
    int(&allValues)[3] = values;
    const void* nowhere = nullptr;
    total +=
        operation(1) + sameOperation(1) + table[0](1) + allValues[0] + (nowhere == nullptr ? 1 : 0);
    std::printf("%d %d %d %d %d %d %d %d %d %s %d %d\n", point.*field, step, counter.count, scaled,
                seen["é"], total, calls(), isEven(10) ? 1 : 0, sizeOf(1.0) + sizeOf('c'), names[1],
                values[2], 2);
    return 0;
}
