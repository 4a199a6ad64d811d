// Function templates: deduced and explicit types, a value parameter, a specialisation.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

// Templates whose types or values are deduced from the arguments or named in angle brackets, each
// used in main with several types.
template <typename T>
T largest(T a, T b)
{
    return a > b ? a : b;
}

// For C strings, compare the text, not the pointers.
template <>
const char* largest<const char*>(const char* a, const char* b)
{
    return std::strcmp(a, b) > 0 ? a : b;
}

template <typename T>
T sum(const std::vector<T>& values)
{
    // The braces give zero for numbers and an empty string for std::string, so an empty vector
    // returns that value.
    T total{};
    for (const T& value : values) {
        total += value;
    }
    return total;
}

// The return type follows from a * b: int times double gives double, so 3 and 2.5 give 7.5.
template <typename A, typename B>
auto product(A a, B b)
{
    return a * b;
}

template <int N>
int timesN(int value)
{
    return N * value;
}

// Taking the array by reference keeps its length in the type, from which N is deduced.
template <typename T, std::size_t N>
std::size_t countOf(const T (&)[N])
{
    return N;
}

template <typename T>
void printAll(const std::vector<T>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::cout << (i > 0 ? ", " : "") << values[i];
    }
    std::cout << '\n';
}

int main()
{
    std::cout << largest(3, 7) << ' ' << largest(2.5, -1.0) << ' '
              << largest<std::string>("pear", "apple") << ' ' << largest('a', 'z') << '\n';
    // Passed by value, both literals become const char*, so the specialisation is chosen and
    // prints kiwi.
    std::cout << largest("kiwi", "banana") << '\n';
    std::cout << sum(std::vector<int>{1, 2, 3, 4}) << ' ' << sum(std::vector<double>{0.5, 0.25})
              << ' ' << sum(std::vector<std::string>{"ab", "cd", "ef"}) << '\n';
    std::cout << product(3, 2.5) << ' ' << product(4, 5) << '\n';
    std::cout << timesN<3>(14) << ' ' << timesN<10>(7) << '\n';
    int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::cout << countOf(days) << " months\n";
    printAll(std::vector<int>{5, 10, 15});
    printAll(std::vector<std::string>{"x", "y"});
    return 0;
}
