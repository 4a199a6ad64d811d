// Arrays: initialisation, sum, least and greatest, reversal in place, passing one to a function.
#include <iostream>

// Works on plain arrays, which reach a function as a pointer to the first element, so each helper
// also takes the count. The average function needs a count above zero, and reverse changes the
// caller's array in place. In main the marks are scanned before they are reversed, so the reported
// index refers to the original order.
double average(const int values[], int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += values[i];
    }
    // The cast comes before the division, which would otherwise drop the fraction.
    return static_cast<double>(sum) / count;
}

void reverse(int values[], int count)
{
    // The indexes meet in the middle, so an odd count leaves the centre element alone and a count
    // of 0 or 1 does nothing.
    for (int i = 0, j = count - 1; i < j; ++i, --j) {
        int held = values[i];
        values[i] = values[j];
        values[j] = held;
    }
}

void print(const char* label, const int values[], int count)
{
    std::cout << label << ':';
    for (int i = 0; i < count; ++i) {
        std::cout << ' ' << values[i];
    }
    std::cout << '\n';
}

int main()
{
    int marks[] = {67, 82, 45, 91, 73, 58, 88};
    // This works only where the array itself is in scope; on a pointer parameter sizeof would give
    // the pointer's size.
    const int count = sizeof marks / sizeof marks[0];
    int zeros[5] = {};
    // Elements without an initialiser become zero: 1 2 0 0 0 0.
    int partly[6] = {1, 2};
    print("marks", marks, count);
    print("zeros", zeros, 5);
    print("partly", partly, 6);
    int least = marks[0];
    int greatest = marks[0];
    int where = 0;
    for (int i = 1; i < count; ++i) {
        if (marks[i] < least) {
            least = marks[i];
        }
        if (marks[i] > greatest) {
            greatest = marks[i];
            where = i;
        }
    }
    std::cout << "least " << least << ", greatest " << greatest << " at index " << where << '\n';
    std::cout << "average " << average(marks, count) << '\n';
    reverse(marks, count);
    print("reversed", marks, count);
    char word[] = "array";
    std::cout << "\"" << word << "\" takes " << sizeof word << " bytes with its ending zero\n";
    return 0;
}
