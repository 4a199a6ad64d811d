// Checks each line of input as an age with std::stoi and checks of its own, reporting each problem.
#include <iostream>
#include <stdexcept>
#include <string>

// main hands each line to parseAge, which returns an age or throws, and the exception's type picks
// the message. Only lines that return an age count towards the average.
int parseAge(const std::string& line)
{
    std::size_t used = 0;
    int age = std::stoi(line, &used);
    // stoi stops at the first character it can't use: "12abc" gives 12 with used at 2, against a
    // size of 5.
    if (used != line.size()) {
        throw std::invalid_argument("extra characters after the number");
    }
    if (age < 0 || age > 150) {
        throw std::out_of_range("an age from 0 to 150");
    }
    return age;
}

int main()
{
    std::string line;
    int accepted = 0;
    int total = 0;
    while (std::getline(std::cin, line)) {
        try {
            int age = parseAge(line);
            ++accepted;
            total += age;
            std::cout << "\"" << line << "\": age " << age << '\n';
        } catch (const std::out_of_range&) {
            std::cout << "\"" << line << "\": out of range\n";
        } catch (const std::invalid_argument&) {
            std::cout << "\"" << line << "\": not an age\n";
        }
    }
    std::cout << accepted << " ages accepted";
    // With nothing accepted, the average would divide by zero.
    if (accepted > 0) {
        std::cout << ", average " << total / accepted;
    }
    std::cout << '\n';
    return 0;
}
