// An abstract base class with pure virtual functions, derived shapes, a vector of unique_ptr.
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

// Gives every shape one printing routine, describe, which gets its figures from the virtual
// functions of the derived class. main owns the shapes through base pointers, so the virtual
// destructor is needed for deleting them correctly. It prints each shape while adding up the
// areas, then searches for the largest.
class Shape {
public:
    virtual ~Shape() = default;
    virtual double area() const = 0;
    virtual double perimeter() const = 0;
    virtual std::string name() const = 0;
    void describe() const
    {
        // setw holds for the next output only, so each column sets its own; std::right undoes the
        // std::left used for the name.
        std::cout << std::left << std::setw(10) << name() << std::right << " area " << std::setw(8)
                  << area() << "  perimeter " << std::setw(7) << perimeter() << '\n';
    }
};

class Rectangle : public Shape {
public:
    Rectangle(double width, double height) : width_(width), height_(height) {}
    double area() const override { return width_ * height_; }
    double perimeter() const override { return 2 * (width_ + height_); }
    std::string name() const override { return "rectangle"; }

protected:
    double width_;
    double height_;
};

// Passes the side as both width and height, so the inherited area and perimeter are right without
// overrides.
class Square : public Rectangle {
public:
    explicit Square(double side) : Rectangle(side, side) {}
    std::string name() const override { return "square"; }
};

class Circle : public Shape {
public:
    explicit Circle(double radius) : radius_(radius) {}
    double area() const override { return pi * radius_ * radius_; }
    double perimeter() const override { return 2 * pi * radius_; }
    std::string name() const override { return "circle"; }

private:
    static constexpr double pi = 3.14159265358979;
    double radius_;
};

class Triangle : public Shape {
public:
    Triangle(double a, double b, double c) : a_(a), b_(b), c_(c) {}
    // The sides must form a proper triangle, so that the product is positive. For 3, 4, 5, s is 6
    // and the product 6 * 3 * 2 * 1 = 36, which gives an area of 6.
    double area() const override
    {
        double s = perimeter() / 2;
        double product = s * (s - a_) * (s - b_) * (s - c_);
        double root = product;  // Heron's formula, with a square root by Newton's method
        for (int i = 0; i < 50; ++i) {
            // Each step averages the guess with product / guess: from 36 it goes to 18.5, then
            // about 10.2, and closes in on 6.
            root = (root + product / root) / 2;
        }
        return root;
    }
    double perimeter() const override { return a_ + b_ + c_; }
    std::string name() const override { return "triangle"; }

private:
    double a_, b_, c_;
};

int main()
{
    std::vector<std::unique_ptr<Shape>> shapes;
    shapes.push_back(std::make_unique<Rectangle>(3, 4.5));
    shapes.push_back(std::make_unique<Square>(2.5));
    shapes.push_back(std::make_unique<Circle>(1));
    shapes.push_back(std::make_unique<Triangle>(3, 4, 5));
    shapes.push_back(std::make_unique<Circle>(2.5));
    // Unlike setw, these settings stay on the stream for all later numbers.
    std::cout << std::fixed << std::setprecision(3);
    double total = 0;
    for (const auto& shape : shapes) {
        shape->describe();
        total += shape->area();
    }
    std::cout << "total area " << total << '\n';
    // Only observes; the vector keeps ownership and must outlive this pointer. Starting from
    // shapes[0] needs a non-empty vector.
    const Shape* largest = shapes[0].get();
    for (const auto& shape : shapes) {
        if (shape->area() > largest->area()) {
            largest = shape.get();
        }
    }
    std::cout << "the largest is a " << largest->name() << '\n';
    return 0;
}
