// Lambdas: with captures by value and by reference, generic, called at
// once, passed to a function, and one used in a constant expression.
#include <algorithm>
#include <cstdio>
#include <vector>

int main()
{
    constexpr auto square = [](int n) { return n * n; };
    static_assert(square(3) == 9);
    int table[square(2)] = {};
    int calls = 0;
    const auto counted = [&calls](int n) {
        ++calls;
        return n + 1;
    };
    const int offset = 10;
    const auto shifted = [offset](auto n) { return n + offset; };
    std::vector<int> numbers{5, 3, 8, 1};
    std::sort(numbers.begin(), numbers.end(), [](int a, int b) { return a > b; });
    const int once = [] {
        int total = 0;
        for (int i = 1; i <= 4; ++i) {
            total += i;
        }
        return total;
    }();
    table[1] = counted(1) + counted(2);
    std::printf("%d %d %d %d %g %d %d\n", numbers[0], numbers[3], table[1], calls, shifted(0.5),
                once, square(5));
    return 0;
}
