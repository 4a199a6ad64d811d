// Reads numbers until the end of input and prints their count, sum, average, least and greatest.
#include <iomanip>
#include <iostream>

int main()
{
    double value = 0;
    double sum = 0;
    double least = 0;
    double greatest = 0;
    int count = 0;
    while (std::cin >> value) {
        if (count == 0 || value < least) {
            least = value;
        }
        if (count == 0 || value > greatest) {
            greatest = value;
        }
        sum += value;
        ++count;
    }
    if (count == 0) {
        std::cout << "no numbers\n";
        return 0;
    }
    std::cout << std::fixed << std::setprecision(2);
    std::cout << "count:    " << count << '\n';
    std::cout << "sum:      " << sum << '\n';
    std::cout << "average:  " << sum / count << '\n';
    std::cout << "least:    " << least << '\n';
    std::cout << "greatest: " << greatest << '\n';
    return 0;
}
