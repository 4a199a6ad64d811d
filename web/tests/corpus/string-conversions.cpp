// Numbers to strings and back: std::to_string, std::stoi in several bases, std::stod.
#include <iomanip>
#include <iostream>
#include <string>

// Prints the results of converting numbers to strings and strings to numbers, one case per line,
// with inputs that all convert without throwing.
int main()
{
    int count = 42;
    std::string text = "count = " + std::to_string(count) + ", negative " + std::to_string(-7) +
                       ", big " + std::to_string(1234567890123LL);
    std::cout << text << '\n';
    // to_string writes a double with six decimals, so this shows 2.500000.
    std::cout << "to_string(2.5) = " << std::to_string(2.5) << '\n';

    std::cout << "stoi(\"123\") + 1 = " << std::stoi("123") + 1 << '\n';
    std::cout << "stoi(\"  -45\") = " << std::stoi("  -45") << '\n';
    std::cout << "stoi(\"ff\", 16) = " << std::stoi("ff", nullptr, 16) << '\n';
    std::cout << "stoi(\"101101\", 2) = " << std::stoi("101101", nullptr, 2) << '\n';
    // Base 0 takes the base from the prefix: 0x means 16, giving 26.
    std::cout << "stoi(\"0x1A\", 0) = " << std::stoi("0x1A", nullptr, 0) << '\n';
    std::size_t used = 0;
    // Parsing stops at the first character that is no digit, so used becomes 3.
    int partial = std::stoi("314abc", &used);
    std::cout << "stoi(\"314abc\") = " << partial << ", reading " << used << " characters\n";
    // The value is too large for a 32-bit int, hence stoll.
    std::cout << "stoll(\"9000000000\") = " << std::stoll("9000000000") << '\n';
    double d = std::stod("3.75e2");
    std::cout << std::fixed << std::setprecision(3) << "stod(\"3.75e2\") = " << d << '\n';
    std::string digits = "8675309";
    int sum = 0;
    for (char c : digits) {
        sum += c - '0';
    }
    std::cout << "the digits of " << digits << " sum to " << sum << '\n';
    std::string padded = std::to_string(7);
    // Puts two zeros in front to make 007. The text must not be longer than 3, or the unsigned
    // subtraction would wrap.
    padded.insert(0, 3 - padded.size(), '0');
    std::cout << "padded: " << padded << '\n';
    return 0;
}
