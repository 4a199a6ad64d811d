// __int128, an extension of the compilers, holds factorials beyond long long.
#include <cstdio>
#include <string>

// Builds the decimal text by hand because printf has no conversion for this type. Digits come out
// lowest first, so each goes to the front.
std::string toString(unsigned __int128 value)
{
    // Without this, zero would give an empty string.
    if (value == 0) {
        return "0";
    }
    std::string digits;
    while (value > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    return digits;
}

int main()
{
    unsigned __int128 factorial = 1;
    // 34! is the last factorial that fits in 128 unsigned bits.
    for (int n = 1; n <= 34; ++n) {
        factorial *= static_cast<unsigned>(n);
        if (n >= 18) {
            std::printf("%2d! = %s\n", n, toString(factorial).c_str());
        }
    }
    __int128 negative = -1;
    negative <<= 100;
    std::printf("-(2^100) = -%s\n", toString(static_cast<unsigned __int128>(-negative)).c_str());
    unsigned __int128 biggest = ~static_cast<unsigned __int128>(0);
    std::printf("2^128 - 1 = %s\n", toString(biggest).c_str());
    return 0;
}
