// Friend functions and a friend class reach a class's private members; a nested class too.
#include <iostream>
#include <string>

// Keeps a temperature private and opens it to a free function, an output operator, another class
// and a nested class. The type is declared early because Thermometer names it in a parameter
// before its definition.
class Temperature;

class Thermometer {
public:
    void calibrate(Temperature& t, double offset) const;
};

class Temperature {
public:
    explicit Temperature(double celsius) : celsius_(celsius) {}
    friend bool warmer(const Temperature& a, const Temperature& b);
    friend std::ostream& operator<<(std::ostream& out, const Temperature& t);
    friend class Thermometer;

    class Scale {
    public:
        // A nested class is a member, so it needs no friend declaration. For 21 this gives 21 * 9
        // / 5 + 32 = 69.8.
        static double fahrenheit(const Temperature& t) { return t.celsius_ * 9 / 5 + 32; }
    };

private:
    double celsius_;
};

bool warmer(const Temperature& a, const Temperature& b)
{
    return a.celsius_ > b.celsius_;
}

std::ostream& operator<<(std::ostream& out, const Temperature& t)
{
    return out << t.celsius_ << " C";
}

// Defined after Temperature because the body needs the complete type.
void Thermometer::calibrate(Temperature& t, double offset) const
{
    t.celsius_ += offset;
}

int main()
{
    Temperature morning(12.5);
    Temperature noon(21);
    std::cout << "morning " << morning << ", noon " << noon << '\n';
    std::cout << "noon is " << (warmer(noon, morning) ? "warmer" : "not warmer")
              << " than the morning\n";
    Thermometer thermometer;
    thermometer.calibrate(morning, 10);
    // The morning is now 22.5, above the noon's 21, so warmer returns false and the second text is
    // chosen.
    std::cout << "after calibration the morning is " << morning << ", "
              << (warmer(noon, morning) ? "still colder" : "now warmer") << '\n';
    std::cout << "noon in Fahrenheit: " << Temperature::Scale::fahrenheit(noon) << '\n';
    return 0;
}
