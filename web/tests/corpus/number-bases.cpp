// Numbers written in other bases by repeated division, and read back from their digits.
#include <iostream>
#include <string>

// Converts unsigned numbers to text in a given base and back, then checks that the two directions
// undo each other. toBase peels off the lowest digit by remainder and division, while fromBase
// builds the value up from the highest digit. Both expect a base from 2 to 36, as there are 36
// digit characters. main prints samples and counts the round trips that fail.
std::string toBase(unsigned int n, unsigned int base)
{
    const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The loop below makes no digits for zero, so without this the result would be empty.
    if (n == 0) {
        return "0";
    }
    std::string result;
    while (n > 0) {
        // Remainders come out lowest digit first, so each goes in at the front. 42 in base 8 gives
        // 2, then 5, and reads "52".
        result.insert(result.begin(), digits[n % base]);
        n /= base;
    }
    return result;
}

// Letters must be capitals, as toBase writes them: 'A' is 10 and 'Z' is 35. An empty text gives 0.
unsigned int fromBase(const std::string& text, unsigned int base)
{
    unsigned int value = 0;
    for (char c : text) {
        unsigned int digit = c >= '0' && c <= '9' ? static_cast<unsigned int>(c - '0')
                                                  : static_cast<unsigned int>(c - 'A' + 10);
        // Moves the digits read so far up one place before adding the new one: "777" in base 8
        // goes 7, 63, 511.
        value = value * base + digit;
    }
    return value;
}

int main()
{
    for (unsigned int n : {0u, 5u, 42u, 255u, 1000u, 65535u, 4294967295u}) {
        std::cout << n << ": binary " << toBase(n, 2) << ", octal " << toBase(n, 8) << ", hex "
                  << toBase(n, 16) << ", base 36 " << toBase(n, 36) << '\n';
    }
    int mismatches = 0;
    for (unsigned int n = 0; n < 100000; n += 7) {
        for (unsigned int base = 2; base <= 36; ++base) {
            if (fromBase(toBase(n, base), base) != n) {
                ++mismatches;
            }
        }
    }
    std::cout << mismatches << " mismatches\n";
    std::cout << "ZZ in base 36 is " << fromBase("ZZ", 36) << ", 777 in octal is "
              << fromBase("777", 8) << '\n';
    return 0;
}
