// Lambdas: captures by value and by reference, mutable, generic, kept in std::function, returned.
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

// Shows how closures hold their state: copied in, referred to, or owned and changed by the closure
// itself. Two helpers return closures wrapped in std::function, and these outlive the call that
// made them because they carry copies. The main function then calls each kind and prints results
// that reveal which variables were shared.
std::function<int()> makeCounter(int start)
{
    // The closure owns count, and mutable lets the call change it. It returns the value before the
    // increment, so a start of 3 gives 3, 4, 5.
    return [count = start]() mutable { return count++; };
}

std::function<int(int)> compose(std::function<int(int)> f, std::function<int(int)> g)
{
    // f and g are parameters that end with this call, so they are captured by copy; g runs first.
    return [f, g](int x) { return f(g(x)); };
}

int main()
{
    int base = 10;
    // The copy of 10 is taken here, so addBase(1) gives 11 even after base becomes 100.
    auto addBase = [base](int x) { return x + base; };
    auto addToBase = [&base](int x) { base += x; };
    base = 100;
    std::cout << "captured by value: " << addBase(1) << '\n';
    addToBase(5);
    std::cout << "changed through a reference capture: " << base << '\n';

    auto counter = makeCounter(3);
    std::cout << "counter: " << counter() << ' ' << counter() << ' ' << counter() << '\n';
    auto other = makeCounter(0);
    std::cout << "another counter starts again: " << other() << '\n';

    auto twice = [](auto value) { return value + value; };
    std::cout << "generic: " << twice(21) << ' ' << twice(1.25) << ' ' << twice(std::string("ab"))
              << '\n';

    auto square = [](int x) { return x * x; };
    auto increment = [](int x) { return x + 1; };
    // compose(square, increment)(4) is (4 + 1) squared, 25; the other order below gives 17.
    std::cout << "square after increment of 4: " << compose(square, increment)(4) << '\n';
    std::cout << "increment after square of 4: " << compose(increment, square)(4) << '\n';

    std::map<std::string, std::function<double(double, double)>> operations = {
        {"+", [](double a, double b) { return a + b; }},
        {"-", [](double a, double b) { return a - b; }},
        {"*", [](double a, double b) { return a * b; }},
        {"/", [](double a, double b) { return a / b; }},
    };
    // The map iterates in key order, not in the order written: *, +, -, /. The arguments become
    // doubles, so the division prints 3.5.
    for (const auto& [symbol, operation] : operations) {
        std::cout << "7 " << symbol << " 2 = " << operation(7, 2) << '\n';
    }
    int total = 0;
    std::vector<int> values = {4, 8, 15, 16, 23, 42};
    auto accumulate = [&total](int v) { total += v; };
    for (int v : values) {
        accumulate(v);
    }
    std::cout << "total " << total << ", immediately invoked: " << [](int n) { return n * 3; }(14)
              << '\n';
    return 0;
}
