// A class template of two types: members in and out of the class, a static, a member template.
#include <iostream>
#include <string>

// Holds two values of any two types and counts how many were built for each pair of types. Every
// combination of First and Second is a class of its own, so swapped() returns a different type
// unless the two are the same, and each class has its own made. main builds a few couples, prints
// and swaps them, passes their members to lambdas, and prints the counts last.
template <typename First, typename Second>
class Couple {
public:
    // Only this constructor adds to made; the implicit copy constructor does not, so copies go
    // uncounted.
    Couple(First first, Second second) : first_(first), second_(second) { ++made; }

    const First& first() const { return first_; }
    const Second& second() const { return second_; }
    Couple<Second, First> swapped() const;

    // The return type is deduced from the function passed in: a double for the sum, a std::string
    // for the sentence.
    template <typename Function>
    auto apply(Function function) const
    {
        return function(first_, second_);
    }

    static int made;

private:
    First first_;
    Second second_;
};

// A static member of a template is defined once here, and each instantiation gets its own copy
// starting at 0.
template <typename First, typename Second>
int Couple<First, Second>::made = 0;

template <typename First, typename Second>
Couple<Second, First> Couple<First, Second>::swapped() const
{
    return Couple<Second, First>(second_, first_);
}

// Uses only the public accessors, so it need not be a friend.
template <typename First, typename Second>
std::ostream& operator<<(std::ostream& out, const Couple<First, Second>& couple)
{
    return out << '<' << couple.first() << ", " << couple.second() << '>';
}

int main()
{
    Couple<std::string, int> age("Ada", 36);
    Couple<double, double> point(1.5, -2.0);
    std::cout << age << ' ' << age.swapped() << ' ' << point << '\n';
    std::cout << "sum of the point: " << point.apply([](double x, double y) { return x + y; })
              << '\n';
    std::cout << "a sentence: " << age.apply([](const std::string& name, int years) {
        return name + " is " + std::to_string(years);
    }) << '\n';
    Couple<int, char> grade(90, 'A');
    // The first swap makes a Couple<char, int> and the second a new Couple<int, char>, so with
    // grade itself the last count printed is 2.
    std::cout << grade << ", swapped twice " << grade.swapped().swapped() << '\n';
    std::cout << Couple<std::string, int>::made << " of <string, int>, "
              << Couple<int, std::string>::made << " of <int, string>, " << Couple<int, char>::made
              << " of <int, char>\n";
    return 0;
}
