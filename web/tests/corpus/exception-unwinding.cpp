// An exception thrown deep in a chain of calls: every local on the way is destroyed first.
#include <iostream>
#include <stdexcept>
#include <string>

// Prints a line on entering and leaving a scope, which makes the order of unwinding visible. One
// function fails deep in a recursion, and another combines guards with a buffer that it has to
// free by hand.
class Guard {
public:
    explicit Guard(std::string name) : name_(std::move(name))
    {
        std::cout << "  enter " << name_ << '\n';
    }
    ~Guard() { std::cout << "  leave " << name_ << '\n'; }

private:
    std::string name_;
};

int depthReached = 0;

// Only reaching failAt ends the recursion, so failAt must not be less than depth.
void descend(int depth, int failAt)
{
    Guard guard("level " + std::to_string(depth));
    depthReached = depth;
    if (depth == failAt) {
        throw std::runtime_error("failed at level " + std::to_string(depth));
    }
    descend(depth + 1, failAt);
    std::cout << "  never here\n";
}

void transaction(bool fail)
{
    Guard lock("lock");
    // Unwinding doesn't free what a raw pointer refers to, so the failing and the normal path each
    // delete it.
    int* buffer = new int[4];
    try {
        // Declared inside the try block, work is left before the handler runs, while lock is left
        // only when the function exits.
        Guard work("work");
        if (fail) {
            throw std::runtime_error("the work failed");
        }
        std::cout << "  the work is done\n";
    } catch (...) {
        std::cout << "  cleaning up the buffer, then passing the exception on\n";
        delete[] buffer;
        throw;
    }
    delete[] buffer;
}

int main()
{
    std::cout << "descend:\n";
    try {
        descend(1, 4);
    } catch (const std::exception& e) {
        std::cout << "caught: " << e.what() << " (deepest level " << depthReached << ")\n";
    }
    for (bool fail : {false, true}) {
        std::cout << "transaction" << (fail ? " that fails" : "") << ":\n";
        try {
            transaction(fail);
            std::cout << "committed\n";
        } catch (const std::exception& e) {
            std::cout << "rolled back: " << e.what() << '\n';
        }
    }
    return 0;
}
