// Structured bindings: a pair, a map's entries in a range-for, a struct, an array and a tuple.
#include <iostream>
#include <map>
#include <string>
#include <tuple>

// Unpacks a pair, map entries, a struct, an array and a tuple into named parts, contrasting
// bindings that copy with bindings that refer to the original.
struct Measurement {
    std::string place;
    double celsius;
    int hour;
};

// The divisor must not be zero. For 47 and 5 it returns 9, 2 and 5.
std::tuple<int, int, int> divide(int dividend, int divisor)
{
    return {dividend / divisor, dividend % divisor, divisor};
}

int main()
{
    std::pair<std::string, int> entry{"apples", 7};
    auto [fruit, count] = entry;
    std::cout << fruit << ": " << count << '\n';

    std::map<std::string, int> stock = {{"pears", 3}, {"apples", 7}, {"plums", 0}};
    for (const auto& [name, amount] : stock) {
        std::cout << name << (amount == 0 ? " (sold out)" : "") << " x" << amount << '\n';
    }
    // The reference lets amount change the map itself; name stays const because it is the key.
    for (auto& [name, amount] : stock) {
        amount += 10;
    }
    std::cout << "plums after restocking: " << stock["plums"] << '\n';

    Measurement m{"harbour", 14.5, 9};
    // Bound by reference, so raising celsius also raises m.celsius to 15.5.
    auto& [place, celsius, hour] = m;
    celsius += 1;
    std::cout << place << " at " << hour << ":00 is " << m.celsius << " C\n";

    int sides[3] = {3, 4, 5};
    auto [a, b, c] = sides;
    std::cout << "right-angled: " << std::boolalpha << (a * a + b * b == c * c) << '\n';

    auto [quotient, remainder, divisor] = divide(47, 5);
    std::cout << "47 = " << quotient << " * " << divisor << " + " << remainder << '\n';

    if (auto [where, inserted] = stock.insert({"kiwis", 4}); inserted) {
        std::cout << "inserted " << where->first << " with " << where->second << '\n';
    }
    // insert leaves an existing key alone, so where points at the entry that still holds 4, not
    // 99.
    if (auto [where, inserted] = stock.insert({"kiwis", 99}); !inserted) {
        std::cout << "kiwis already there with " << where->second << '\n';
    }
    return 0;
}
