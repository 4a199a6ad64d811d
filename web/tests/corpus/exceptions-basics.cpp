// throw and catch: standard exception types, catch by base class, catch (...), and their order.
#include <iostream>
#include <stdexcept>
#include <string>

// Throws standard exceptions, an int and a string, and catches them by exact type, by base class
// or with a catch-all. Each try block sits close to the calls it covers, so execution carries on
// after its handlers.
double safeDivide(double a, double b)
{
    // Dividing doubles by zero throws nothing by itself, so the check has to do it. Negative zero
    // compares equal to 0 too.
    if (b == 0) {
        throw std::invalid_argument("division by zero");
    }
    return a / b;
}

int element(const int* values, int size, int index)
{
    if (index < 0 || index >= size) {
        throw std::out_of_range("index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(size - 1));
    }
    return values[index];
}

void mayThrow(int kind)
{
    switch (kind) {
    case 0:
        throw std::runtime_error("a runtime error");
    case 1:
        throw std::logic_error("a logic error");
    case 2:
        throw 42;
    case 3:
        throw std::string("a string");
    default:
        std::cout << "kind " << kind << " throws nothing\n";
    }
}

int main()
{
    try {
        double quarter = safeDivide(10, 4);
        std::cout << "10 / 4 = " << quarter << '\n';
        // This call throws, so control goes straight to the handler and the next line is skipped.
        double infinite = safeDivide(1, 0);
        std::cout << "not printed: " << infinite << '\n';
    } catch (const std::invalid_argument& e) {
        std::cout << "invalid argument: " << e.what() << '\n';
    }
    const int values[] = {10, 20, 30};
    // Of these only 1 is valid; 3 is one past the end and -1 is before the start.
    for (int index : {1, 3, -1}) {
        try {
            int value = element(values, 3, index);
            std::cout << "values[" << index << "] = " << value << '\n';
        } catch (const std::out_of_range& e) {
            std::cout << "out of range: " << e.what() << '\n';
        }
    }
    for (int kind = 0; kind <= 4; ++kind) {
        // Handlers are tried from top to bottom and the first match runs, so the derived type must
        // come before its base. Kind 0 stops at the first, kind 1 at std::exception, 2 at int, and
        // the string of kind 3 falls to the last.
        try {
            mayThrow(kind);
        } catch (const std::runtime_error& e) {
            std::cout << "runtime_error: " << e.what() << '\n';
        } catch (const std::exception& e) {
            std::cout << "some std::exception: " << e.what() << '\n';
        } catch (int code) {
            std::cout << "an int: " << code << '\n';
        } catch (...) {
            std::cout << "something else\n";
        }
    }
    std::cout << "the program goes on after every catch\n";
    return 0;
}
