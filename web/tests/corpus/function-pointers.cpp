// Pointers to functions: a table of operations, a callback, and qsort with a comparison function.
#include <cstdio>
#include <cstdlib>

// Calls functions through pointers held in a table, passed as a parameter and stored in a
// variable. The three arithmetic functions share one signature, which lets them stand in for each
// other.
int add(int a, int b)
{
    return a + b;
}

int subtract(int a, int b)
{
    return a - b;
}

int multiply(int a, int b)
{
    return a * b;
}

// Changes the array in place, with each element as the left operand, which matters for subtract.
void applyToAll(int* values, int count, int (*operation)(int, int), int operand)
{
    for (int i = 0; i < count; ++i) {
        values[i] = operation(values[i], operand);
    }
}

int compareDescending(const void* a, const void* b)
{
    int x = *static_cast<const int*>(a);
    int y = *static_cast<const int*>(b);
    // Yields 1, 0 or -1 without a subtraction that could overflow; x = 2 and y = 5 give 1, placing
    // 2 after 5.
    return (x < y) - (x > y);
}

int main()
{
    struct {
        const char* name;
        int (*function)(int, int);
    } operations[] = {{"add", add}, {"subtract", subtract}, {"multiply", multiply}};
    for (const auto& operation : operations) {
        std::printf("%s(12, 4) = %d\n", operation.name, operation.function(12, 4));
    }
    int values[] = {5, 2, 8, 1, 9, 3};
    // The two passes turn 5 into 15 and then 14.
    applyToAll(values, 6, multiply, 3);
    applyToAll(values, 6, subtract, 1);
    std::printf("times 3, minus 1:");
    for (int value : values) {
        std::printf(" %d", value);
    }
    std::printf("\n");
    std::qsort(values, 6, sizeof values[0], compareDescending);
    std::printf("sorted by qsort, descending:");
    for (int value : values) {
        std::printf(" %d", value);
    }
    std::printf("\n");
    using Operation = int (*)(int, int);
    Operation chosen = &add;
    std::printf("through a type alias: %d\n", (*chosen)(20, 22));
    return 0;
}
