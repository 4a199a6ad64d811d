// A constructor that throws: its members made so far are destroyed, its destructor never runs.
#include <iostream>
#include <stdexcept>
#include <string>

// Prints a line whenever a part is made or destroyed, so that a failed construction shows its
// cleanup. Main builds one machine with fuel and one without.
class Part {
public:
    explicit Part(std::string name) : name_(std::move(name))
    {
        std::cout << "  part " << name_ << " made\n";
    }
    ~Part() { std::cout << "  part " << name_ << " destroyed\n"; }

private:
    std::string name_;
};

class Machine {
public:
    explicit Machine(int fuel) : engine_("engine"), wheels_("wheels")
    {
        std::cout << "  checking the fuel\n";
        if (fuel <= 0) {
            // Both parts are complete by now, so they are destroyed in reverse order, wheels and
            // then engine, before the handler runs. The machine itself never came to exist, so
            // ~Machine is skipped.
            throw std::invalid_argument("a machine needs fuel");
        }
        std::cout << "  machine ready\n";
    }
    ~Machine() { std::cout << "  machine destroyed\n"; }

private:
    Part engine_;
    Part wheels_;
};

int main()
{
    for (int fuel : {10, 0}) {
        std::cout << "a machine with fuel " << fuel << ":\n";
        try {
            Machine machine(fuel);
            std::cout << "  using the machine\n";
        } catch (const std::invalid_argument& e) {
            std::cout << "  not made: " << e.what() << '\n';
        }
    }
    return 0;
}
