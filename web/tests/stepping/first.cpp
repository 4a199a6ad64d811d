// A learner's first programs in one: hello world with std::cout, a class,
// and an exception thrown and caught.
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

class Greeter {
public:
    explicit Greeter(std::string name) : name_(std::move(name)) {}
    std::string greeting() const { return "Hello, " + name_ + "!"; }
    int checkedAge(int age) const
    {
        if (age < 0) {
            throw std::invalid_argument("an age below zero");
        }
        return age;
    }

private:
    std::string name_;
};

int main()
{
    std::cout << "Hello, world!" << std::endl;
    const Greeter greeter("Ada");
    std::cout << greeter.greeting() << '\n';
    int age = 0;
    try {
        age = greeter.checkedAge(-3);
    } catch (const std::invalid_argument& error) {
        std::cout << "not an age: " << error.what() << '\n';
        age = greeter.checkedAge(36);
    }
    std::cout << greeter.greeting() << " is " << age << std::endl;
    return 0;
}
