// The ranges of the integer types from std::numeric_limits, and unsigned arithmetic that wraps.
#include <climits>
#include <cstdint>
#include <iostream>
#include <limits>

// Prints the size and limits of one integer type per call. The type cannot be deduced from the
// name, so callers state it in angle brackets. The unary plus promotes the char types to int, so
// that they print as numbers and not as characters.
template <typename T>
void showRange(const char* name)
{
    std::cout << name << ": " << sizeof(T) << " bytes, from " << +std::numeric_limits<T>::min()
              << " to " << +std::numeric_limits<T>::max() << '\n';
}

int main()
{
    showRange<signed char>("signed char");
    showRange<unsigned char>("unsigned char");
    showRange<short>("short");
    showRange<unsigned short>("unsigned short");
    showRange<int>("int");
    showRange<unsigned int>("unsigned int");
    showRange<long long>("long long");
    showRange<unsigned long long>("unsigned long long");
    showRange<std::int32_t>("int32_t");
    showRange<std::uint64_t>("uint64_t");
    std::cout << "CHAR_BIT = " << CHAR_BIT << ", INT_MAX = " << INT_MAX << '\n';

    unsigned int biggest = std::numeric_limits<unsigned int>::max();
    unsigned int zero = 0;
    // Unsigned arithmetic is modulo 2 to the width: this gives 0, and 0 - 1 below gives the
    // maximum.
    std::cout << "unsigned max + 1 = " << biggest + 1u << '\n';
    std::cout << "unsigned 0 - 1 = " << zero - 1u << '\n';
    // Widened before adding, since INT_MAX + 1 in int would overflow.
    long long wide = std::numeric_limits<int>::max();
    std::cout << "INT_MAX + 1 in long long = " << wide + 1 << '\n';
    std::cout << "digits of double: " << std::numeric_limits<double>::digits10 << '\n';
    std::cout << "int is signed: " << std::boolalpha << std::numeric_limits<int>::is_signed << '\n';
    return 0;
}
