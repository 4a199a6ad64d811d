// Rethrowing: a handler that throws on with throw;, nested try blocks, and std::exception_ptr.
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

// Shows three ways for an exception to travel on: rethrown unchanged from a handler, replaced by a
// new one, or stored in a std::exception_ptr and thrown later. The first two attempts at reading
// fail and the third succeeds.
void readConfiguration(int attempt)
{
    if (attempt < 3) {
        throw std::runtime_error("configuration missing, attempt " + std::to_string(attempt));
    }
    std::cout << "configuration read on attempt " << attempt << '\n';
}

void load(int attempt)
{
    try {
        readConfiguration(attempt);
    } catch (const std::exception& e) {
        std::cout << "  load saw: " << e.what() << '\n';
        // Throwing e instead would copy only its std::exception part, and main's handler for
        // std::runtime_error wouldn't match.
        throw;  // the same exception goes on to the caller
    }
}

std::exception_ptr capture(int n)
{
    try {
        if (n % 2 == 1) {
            throw std::domain_error("odd number " + std::to_string(n));
        }
    } catch (...) {
        // The pointer keeps the exception alive after this handler ends.
        return std::current_exception();
    }
    return nullptr;
}

int main()
{
    for (int attempt = 1; attempt <= 3; ++attempt) {
        try {
            load(attempt);
        } catch (const std::runtime_error& e) {
            std::cout << "main caught: " << e.what() << '\n';
        }
    }
    try {
        try {
            throw std::logic_error("inner problem");
        } catch (const std::logic_error& e) {
            std::cout << "inner handler: " << e.what() << '\n';
            // An exception thrown in a handler leaves the whole inner try statement, so the outer
            // handler gets it.
            throw std::runtime_error(std::string("outer problem, caused by ") + e.what());
        }
    } catch (const std::exception& e) {
        std::cout << "outer handler: " << e.what() << '\n';
    }
    for (int n = 1; n <= 4; ++n) {
        std::exception_ptr problem = capture(n);
        // std::rethrow_exception must not be given a null pointer, which capture returns for even
        // numbers.
        if (!problem) {
            std::cout << n << ": no problem\n";
            continue;
        }
        try {
            std::rethrow_exception(problem);
        } catch (const std::domain_error& e) {
            std::cout << n << ": kept and rethrown: " << e.what() << '\n';
        }
    }
    return 0;
}
