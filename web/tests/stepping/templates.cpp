// Function templates, a specialisation, a variadic template, a class
// template's members and a constexpr function, called at run time and in
// constant expressions.
#include <cstdio>

template <typename T>
T largest(const T* values, int count)
{
    T best = values[0];
    for (int i = 1; i < count; ++i) {
        if (values[i] > best) {
            best = values[i];
        }
    }
    return best;
}

template <typename T>
const char* kindOf(T)
{
    return "other";
}

template <>
const char* kindOf(int)
{
    return "int";
}

template <typename... Values>
int sumOf(Values... values)
{
    return (values + ... + 0);
}

template <typename T>
struct Pair {
    T first;
    T second;
    T total() const { return first + second; }
};

constexpr int squared(int n)
{
    int result = n * n;
    return result;
}

int main()
{
    const double prices[] = {2.5, 9.75, 4.0};
    const int counts[] = {3, 1, 4, 1, 5};
    static_assert(squared(4) == 16);
    int cells[squared(2)] = {};
    cells[3] = squared(counts[4]);
    const Pair<int> pair{2, 3};
    std::printf("%g %d %s %s %d %d %d\n", largest(prices, 3), largest(counts, 5), kindOf(1),
                kindOf(1.5), sumOf(1, 2, 3), pair.total(), cells[3]);
    return 0;
}
