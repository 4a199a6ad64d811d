// Overloaded functions, default arguments, passing by value, by reference and by const reference.
#include <iostream>
#include <string>

// Shows how the compiler picks a function from the arguments, and how the way a parameter is
// passed decides whether the caller's variable changes. The three area functions differ in the
// number or type of their parameters. main calls each function and prints what came back or what
// changed.
int area(int side)
{
    return side * side;
}

int area(int width, int height)
{
    return width * height;
}

// Chosen for area(2.0) because a double matches exactly, with no conversion to int; the result is
// 3.0 * 2 * 2 = 12.
double area(double radius)
{
    return 3.0 * radius * radius;
}

// Defaults fill in from the right, so a caller who gives times must give greeting too. With times
// at 0 or less the result is empty.
std::string greet(const std::string& name, const std::string& greeting = "Hello", int times = 1)
{
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += greeting + ", " + name + "! ";
    }
    return result;
}

void byValue(int n)
{
    n += 100;
}

void byReference(int& n)
{
    n += 100;
}

// Returns the greater length, not the string: 11 for "short" and "much longer".
int longest(const std::string& a, const std::string& b)
{
    return static_cast<int>(a.size() > b.size() ? a.size() : b.size());
}

int main()
{
    std::cout << area(4) << ' ' << area(3, 5) << ' ' << area(2.0) << '\n';
    std::cout << greet("Ada") << '\n';
    std::cout << greet("Alan", "Hi") << '\n';
    std::cout << greet("Grace", "Hey", 3) << '\n';
    int n = 1;
    byValue(n);
    std::cout << "after byValue: " << n << '\n';
    byReference(n);
    std::cout << "after byReference: " << n << '\n';
    std::cout << "longest: " << longest("short", "much longer") << '\n';
    return 0;
}
