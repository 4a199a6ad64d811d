// A switch whose cases declare variables, fall through with [[fallthrough]], and have a default.
#include <iostream>
#include <string>

// Maps numbers to text and months to their lengths with switch statements, whose cases share
// bodies, fall through or open their own scope. main prints both for sample values and adds up the
// days of a year.
std::string describe(int code)
{
    std::string result;
    switch (code) {
    // The braces end word's scope here; otherwise later labels would jump past its initialisation,
    // which does not compile.
    case 0: {
        std::string word = "zero";
        result = word;
        break;
    }
    case 1:
    case 2:
        result = "one or two";
        break;
    case 3:
        int tripled;  // a declaration without an initialiser needs no braces
        tripled = code * 3;
        result = "three, tripled " + std::to_string(tripled);
        break;
    case 4:
        result = "four, then ";
        [[fallthrough]];
    // Appends rather than assigns, so 4 gives four, then five, while 5 gives only five.
    case 5:
        result += "five";
        break;
    default: {
        int digits = 0;
        // Zero has its own case above, so at least one digit is counted here.
        for (int n = code < 0 ? -code : code; n > 0; n /= 10) {
            ++digits;
        }
        result = "something with " + std::to_string(digits) + " digits";
    }
    }
    return result;
}

int daysIn(int month, int year)
{
    switch (month) {
    case 2:
        // 1900 divides by 100 but not by 400, so it gets 28 days; 2000 gets 29.
        if (bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; leap) {
            return 29;
        }
        return 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

int main()
{
    for (int code : {0, 1, 2, 3, 4, 5, 42, -12345}) {
        std::cout << code << ": " << describe(code) << '\n';
    }
    for (int year : {1900, 2000, 2023, 2024}) {
        std::cout << "February " << year << " has " << daysIn(2, year) << " days\n";
    }
    int total = 0;
    for (int month = 1; month <= 12; ++month) {
        total += daysIn(month, 2024);
    }
    std::cout << "2024 has " << total << " days\n";
    // For 366 days the remainder is 2, printed with 52 weeks.
    switch (int remainder = total % 7) {
    case 0:
        std::cout << "a whole number of weeks\n";
        break;
    default:
        std::cout << total / 7 << " weeks and " << remainder << " days\n";
    }
    return 0;
}
