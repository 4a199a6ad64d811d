// Mixes std::cin >> with std::getline: ignore() skips the rest of the line between them.
#include <iostream>
#include <limits>
#include <string>

// Reads a count, that many whole lines, and then a number that may fail to parse.
int main()
{
    int count = 0;
    std::cout << "How many names? ";
    std::cin >> count;
    // >> leaves the newline behind, and the first getline would take it as an empty name.
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    for (int i = 1; i <= count; ++i) {
        std::string fullName;
        std::cout << "Name " << i << ": ";
        std::getline(std::cin, fullName);
        std::cout << "\nHello, " << fullName << "!\n";
    }
    int age = 0;
    std::cout << "Age? ";
    if (!(std::cin >> age)) {
        std::cout << "\nthat was not a number\n";
        // Until the failure is cleared, getline would read nothing.
        std::cin.clear();
        std::string rest;
        std::getline(std::cin, rest);
        std::cout << "skipped: " << rest << '\n';
    }
    return 0;
}
