// A grade book read with std::cin until the end of input: each student's average and grade.
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Reads one student per line, a name followed by marks, then prints a table and how often each
// grade occurs. All input is stored before the table is printed.
struct Student {
    std::string name;
    std::vector<int> marks;
};

// The limits are tested from the top down, so each test needs only a lower bound; exactly 90 is an
// A.
char letterFor(double average)
{
    if (average >= 90) {
        return 'A';
    }
    if (average >= 80) {
        return 'B';
    }
    if (average >= 70) {
        return 'C';
    }
    if (average >= 60) {
        return 'D';
    }
    return 'F';
}

int main()
{
    std::vector<Student> students;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        Student s;
        // A blank line has no name and is skipped.
        if (!(fields >> s.name)) {
            continue;
        }
        int mark = 0;
        // Stops at the first field that is not an integer; the rest of the line is ignored.
        while (fields >> mark) {
            s.marks.push_back(mark);
        }
        students.push_back(s);
    }
    std::cout << std::left << std::setw(10) << "name" << std::right << std::setw(6) << "marks"
              << std::setw(9) << "average" << std::setw(7) << "grade" << '\n';
    std::cout << std::fixed << std::setprecision(1);
    int counts[5] = {};
    for (const Student& s : students) {
        int sum = 0;
        for (int m : s.marks) {
            sum += m;
        }
        // No marks count as 0, which avoids dividing by zero and gives an F.
        double average =
            s.marks.empty() ? 0 : static_cast<double>(sum) / static_cast<double>(s.marks.size());
        char letter = letterFor(average);
        // There is no E, so F takes slot 4; 'F' - 'A' would be 5, past the end.
        ++counts[letter == 'F' ? 4 : letter - 'A'];
        std::cout << std::left << std::setw(10) << s.name << std::right << std::setw(6)
                  << s.marks.size() << std::setw(9) << average << std::setw(7) << letter << '\n';
    }
    std::cout << "A " << counts[0] << ", B " << counts[1] << ", C " << counts[2] << ", D "
              << counts[3] << ", F " << counts[4] << '\n';
    return 0;
}
