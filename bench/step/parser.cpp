// A recursive-descent parser of arithmetic, which throws at a division by
// zero or a stray character and catches it for each expression: recursion
// and strings in a program with exceptions.
#include <cstdio>
#include <stdexcept>
#include <string>

class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}
    // Works from left to right, so 8-3-2 is (8 - 3) - 2 = 3. It stops at the first character it
    // can't use without an error, which is why the caller must ask atEnd() afterwards.
    long expression()
    {
        long value = term();
        while (peek() == '+' || peek() == '-') {
            const char sign = text_[at_++];
            const long next = term();
            value = sign == '+' ? value + next : value - next;
        }
        return value;
    }
    bool atEnd() const { return at_ == text_.size(); }

private:
    // The NUL given at the end matches no operator, digit or bracket, so the loops stop there
    // without a bounds check of their own.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    long term()
    {
        long value = factor();
        while (peek() == '*' || peek() == '/') {
            const char sign = text_[at_++];
            const long next = factor();
            // The test must come before the division, which is undefined for a zero divisor and
            // would not throw by itself.
            if (sign == '/' && next == 0) {
                throw std::runtime_error("division by zero");
            }
            value = sign == '*' ? value * next : value / next;
        }
        return value;
    }
    // A bracket leads back to expression(), so the nesting of the text sets the depth of the
    // recursion. Blanks and signs before a number are rejected as stray.
    long factor()
    {
        if (peek() == '(') {
            ++at_;
            const long value = expression();
            if (peek() != ')') {
                throw std::runtime_error("a ( without its )");
            }
            ++at_;
            return value;
        }
        if (peek() < '0' || peek() > '9') {
            throw std::runtime_error(std::string("a stray '") + peek() + "'");
        }
        long value = 0;
        while (peek() >= '0' && peek() <= '9') {
            value = value * 10 + (text_[at_++] - '0');
        }
        return value;
    }
    // Only a reference is kept: the string must outlive the parser, so main() gives it a name
    // first.
    const std::string& text_;
    std::string::size_type at_ = 0;
};

// An expression of `depth` levels, made from `seed`.
std::string made(int depth, unsigned seed)
{
    if (depth == 0) {
        return std::to_string(seed % 97 + 1);
    }
    const char* operators = "+-*";
    // Six levels give 64 numbers and 63 operators. The seed may wrap around, which is well defined
    // for unsigned.
    return "(" + made(depth - 1, seed * 31 + 7) + operators[seed % 3] +
           made(depth - 1, seed * 17 + 3) + ")";
}

int main()
{
    long total = 0;
    int failed = 0;
    for (unsigned seed = 1; seed <= 10000; ++seed) {
        // Every seventh divides by zero, every eleventh has a stray character.
        const std::string text = made(6, seed) + (seed % 7 == 0 ? "/0" : seed % 11 == 0 ? "?" : "");
        try {
            Parser parser(text);
            const long value = parser.expression();
            if (!parser.atEnd()) {
                throw std::runtime_error("text after the end");
            }
            // The remainder of a negative value is negative or zero, so the modulus is added
            // before the last remainder: a total of 2 and a value of -5 give 1000000, not -3.
            total = (total + value % 1000003 + 1000003) % 1000003;
        } catch (const std::runtime_error&) {
            ++failed;
        }
    }
    std::printf("%ld %d\n", total, failed);
    return 0;
}
