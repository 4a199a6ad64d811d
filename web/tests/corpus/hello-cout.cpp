// Hello world with std::cout, std::endl and a few values in one statement.
#include <iostream>
#include <string>

int main()
{
    std::cout << "Hello, world!" << std::endl;
    std::string name = "learner";
    int lessons = 3;
    double hours = 1.5;
    std::cout << "Welcome, " << name << ": " << lessons << " lessons of " << hours << " hours"
              << std::endl;
    std::cout << 'A' << ' ' << true << ' ' << 7 / 2 << ' ' << 7 % 2 << '\n';
    return 0;
}
