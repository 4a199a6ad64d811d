// Structs: default member initialisers, empty braces, aggregates and designated initialisers.
#include <iostream>
#include <string>
#include <vector>

// Shows how struct members get their values when an initialiser names all, some or none of them,
// using plain aggregates. A member left out takes its default member initialiser, which is what
// the printed lines bring out.
struct Point {
    int x = 0;
    int y = 0;
};

// With no initialiser it runs from (0, 0) to (10, 10), with an empty label and a null tag.
struct Rectangle {
    Point topLeft;
    Point bottomRight{10, 10};
    std::string label{};
    int* tag{};
};

struct Student {
    std::string name;
    int year = 1;
    std::vector<int> marks{};
    double average() const
    {
        // Without this check, no marks would mean dividing zero by zero.
        if (marks.empty()) {
            return 0;
        }
        int sum = 0;
        for (int mark : marks) {
            sum += mark;
        }
        return static_cast<double>(sum) / static_cast<double>(marks.size());
    }
};

int main()
{
    Point origin;
    Point p{3, 4};
    // Designators must follow the order in which the members are declared.
    Point q{.x = 7, .y = -2};
    Point onlyX{5};
    std::cout << "origin (" << origin.x << ", " << origin.y << "), p (" << p.x << ", " << p.y
              << "), q (" << q.x << ", " << q.y << "), onlyX (" << onlyX.x << ", " << onlyX.y
              << ")\n";
    Rectangle r;
    Rectangle labelled{{1, 2}, {5, 6}, "box", nullptr};
    std::cout << "r from (" << r.topLeft.x << ", " << r.topLeft.y << ") to (" << r.bottomRight.x
              << ", " << r.bottomRight.y << "), label \"" << r.label << "\", tag "
              << (r.tag == nullptr ? "null" : "set") << '\n';
    std::cout << labelled.label << " is " << labelled.bottomRight.x - labelled.topLeft.x
              << " wide\n";
    // Alan gives only a name, so he has year 1, no marks and an average of 0; Grace's average is
    // 150 / 2 = 75.
    std::vector<Student> students = {
        {"Ada", 2, {90, 85, 97}}, {"Alan"}, {.name = "Grace", .year = 3, .marks = {70, 80}}};
    for (const Student& s : students) {
        std::cout << s.name << ", year " << s.year << ", " << s.marks.size() << " marks, average "
                  << s.average() << '\n';
    }
    Point copy = p;
    copy.x = 100;
    std::cout << "a copy is separate: p.x " << p.x << ", copy.x " << copy.x << '\n';
    return 0;
}
