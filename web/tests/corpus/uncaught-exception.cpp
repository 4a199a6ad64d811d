// An exception that no handler catches ends the program through std::terminate.
#include <iostream>
#include <stdexcept>
#include <vector>

// Averages a list and throws when it is empty; main's second call does so with no handler around
// it, which ends the program.
double average(const std::vector<int>& values)
{
    if (values.empty()) {
        throw std::runtime_error("the average of no numbers");
    }
    int sum = 0;
    for (int v : values) {
        sum += v;
    }
    return static_cast<double>(sum) / static_cast<double>(values.size());
}

int main()
{
    std::cout << "average of 1 2 3 4: " << average({1, 2, 3, 4}) << std::endl;
    // endl flushes, so this text appears before the program terminates.
    std::cout << "average of nothing: " << std::endl;
    std::cout << average({}) << std::endl;
    std::cout << "never printed" << std::endl;
    return 0;
}
