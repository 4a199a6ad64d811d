// Roman numerals: from a number by a table of values, and back by comparing neighbours.
#include <iostream>
#include <string>

// Builds a numeral greedily, taking the largest value that still fits, and reads one back letter
// by letter. Because the table holds pairs such as CM and IV, 1994 becomes M, CM, XC, IV with no
// special cases. main prints samples, then counts the numbers that do not survive the trip there
// and back.
std::string toRoman(int number)
{
    const int values[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
    const char* letters[] = {"M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"};
    std::string roman;
    for (int i = 0; i < 13; ++i) {
        while (number >= values[i]) {
            roman += letters[i];
            number -= values[i];
        }
    }
    return roman;
}

int valueOf(char letter)
{
    switch (letter) {
    case 'I':
        return 1;
    case 'V':
        return 5;
    case 'X':
        return 10;
    case 'L':
        return 50;
    case 'C':
        return 100;
    case 'D':
        return 500;
    case 'M':
        return 1000;
    default:
        return 0;
    }
}

int fromRoman(const std::string& roman)
{
    int total = 0;
    for (std::size_t i = 0; i < roman.size(); ++i) {
        int value = valueOf(roman[i]);
        // A smaller value before a larger one is subtracted: XIV gives 10 - 1 + 5 = 14. The size
        // test comes first so that the last letter has no neighbour to read.
        if (i + 1 < roman.size() && value < valueOf(roman[i + 1])) {
            total -= value;
        } else {
            total += value;
        }
    }
    return total;
}

int main()
{
    for (int number : {1, 4, 9, 14, 40, 90, 400, 1994, 2024, 3999}) {
        std::string roman = toRoman(number);
        std::cout << number << " = " << roman << " = " << fromRoman(roman) << '\n';
    }
    int mismatches = 0;
    for (int number = 1; number < 4000; ++number) {
        if (fromRoman(toRoman(number)) != number) {
            ++mismatches;
        }
    }
    std::cout << mismatches << " mismatches from 1 to 3999\n";
    return 0;
}
