// Nested for loops print a multiplication table with std::setw.
#include <iomanip>
#include <iostream>
#include <string>

// Prints a header, a rule and ten rows of products, then adds up the squares on the diagonal, 385.
int main()
{
    const int size = 10;
    std::cout << "   |";
    for (int column = 1; column <= size; ++column) {
        std::cout << std::setw(4) << column;
    }
    // The three dashes and the plus match the row label and its bar, and each column takes four
    // more.
    std::cout << "\n---+" << std::string(4 * size, '-') << '\n';
    for (int row = 1; row <= size; ++row) {
        std::cout << std::setw(2) << row << " |";
        for (int column = 1; column <= size; ++column) {
            std::cout << std::setw(4) << row * column;
        }
        std::cout << '\n';
    }
    int diagonal = 0;
    int i = 1;
    while (i <= size) {
        diagonal += i * i;
        ++i;
    }
    std::cout << "sum of the diagonal: " << diagonal << '\n';
    return 0;
}
