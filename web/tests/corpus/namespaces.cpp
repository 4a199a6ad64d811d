// Namespaces: nested, unnamed, an alias, using-declarations, and names that hide others.
#include <iostream>
#include <string>

namespace geometry {
const double pi = 3.14159;

double circleArea(double r)
{
    return pi * r * r;
}

namespace units {
double toCentimetres(double inches)
{
    return inches * 2.54;
}
}  // namespace units
}  // namespace geometry

namespace text {
std::string shout(std::string s)
{
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s + "!";
}
}  // namespace text

namespace {
int calls = 0;  // seen only in this file
}

int value = 1;

namespace inner {
int value = 2;
int sum()
{
    int value = 3;
    ++calls;
    return value + inner::value + ::value;
}
}  // namespace inner

int main()
{
    std::cout << geometry::circleArea(2) << '\n';
    namespace conv = geometry::units;
    std::cout << "12 inches = " << conv::toCentimetres(12) << " cm\n";
    using text::shout;
    std::cout << shout("hello") << '\n';
    std::cout << "3 + 2 + 1 = " << inner::sum() << ", calls " << calls << '\n';
    {
        using namespace geometry;
        std::cout << "pi is " << pi << '\n';
    }
    return 0;
}
