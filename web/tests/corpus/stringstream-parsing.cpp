// A postfix calculator: std::istringstream reads the tokens, std::ostringstream builds lines.
#include <iostream>
#include <sstream>
#include <stack>
#include <string>

// Evaluates postfix expressions with a stack of doubles: numbers are pushed, and an operator
// replaces the top two values with its result. A malformed expression is reported through ok, so
// the caller must check it before using the returned value, which is 0 on failure. main prints a
// line for each sample, then reads one mixed record and joins its fields with slashes.
double evaluate(const std::string& expression, bool& ok)
{
    std::istringstream in(expression);
    std::stack<double> values;
    std::string token;
    ok = true;
    while (in >> token) {
        if (token == "+" || token == "-" || token == "*" || token == "/") {
            if (values.size() < 2) {
                ok = false;
                return 0;
            }
            // The right operand was pushed last, so it comes off first; 10 4 / must give 10 / 4 =
            // 2.5.
            double b = values.top();
            values.pop();
            double a = values.top();
            values.pop();
            values.push(token == "+" ? a + b : token == "-" ? a - b : token == "*" ? a * b : a / b);
        } else {
            std::istringstream number(token);
            double value = 0;
            if (!(number >> value)) {
                ok = false;
                return 0;
            }
            values.push(value);
        }
    }
    // Exactly one value must remain. An empty expression leaves none, and 3 4 leaves two.
    ok = values.size() == 1;
    return ok ? values.top() : 0;
}

int main()
{
    const std::string expressions[] = {
        "3 4 +", "5 1 2 + 4 * + 3 -", "2 3 4 * 5 6 * + *", "1 +", "7 x *", "10 4 /"};
    for (const std::string& expression : expressions) {
        bool ok = false;
        double value = evaluate(expression, ok);
        std::ostringstream line;
        line << '[' << expression << "] ";
        if (ok) {
            line << "= " << value;
        } else {
            line << "is not a postfix expression";
        }
        std::cout << line.str() << '\n';
    }
    std::istringstream record("Ada 36 1815.5 London");
    std::string name;
    std::string city;
    int age = 0;
    double year = 0;
    // Each field is read by its variable's type, with whitespace ending it.
    record >> name >> age >> year >> city;
    std::ostringstream summary;
    summary << name << '/' << age << '/' << year << '/' << city;
    std::cout << summary.str() << " (" << summary.str().size() << " characters)\n";
    return 0;
}
