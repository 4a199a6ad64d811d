// Writes to standard error as well as standard output, and ends with a status other than 0.
#include <iostream>

int checkedDivide(int a, int b, bool& ok)
{
    if (b == 0) {
        std::cerr << "error: division of " << a << " by zero\n";
        ok = false;
        return 0;
    }
    ok = true;
    return a / b;
}

int main()
{
    int failures = 0;
    const int pairs[][2] = {{10, 2}, {7, 0}, {9, 3}, {1, 0}};
    for (const auto& pair : pairs) {
        bool ok = false;
        int quotient = checkedDivide(pair[0], pair[1], ok);
        if (ok) {
            std::cout << pair[0] << " / " << pair[1] << " = " << quotient << '\n';
        } else {
            ++failures;
        }
    }
    std::cout << failures << " failed\n";
    return failures == 0 ? 0 : 3;
}
