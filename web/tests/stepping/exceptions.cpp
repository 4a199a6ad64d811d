// Exceptions: a throw through calls with objects to destroy, caught by a
// base class's reference and rethrown, a library's exception caught, a
// throw in a constructor, input read inside a try, and the calls that go
// on after each catch.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

// Noisy prints when it is made and dropped, so the output shows which objects unwinding destroys
// and in what order. depth, divide and Fussy hold Noisy objects while exceptions pass through
// them. main catches each exception in its own try block and carries on after it.
struct Noisy {
    explicit Noisy(const char* name) : name_(name) { std::printf("make %s\n", name_); }
    ~Noisy() { std::printf("drop %s\n", name_); }
    Noisy(const Noisy&) = delete;
    Noisy& operator=(const Noisy&) = delete;

private:
    // Only the pointer is kept, so the text must outlive the object; the names passed here are
    // literals.
    const char* name_;
};

class Fussy {
public:
    // A negative size builds an empty vector, as converting it to unsigned would ask for a huge
    // one before the body could throw.
    explicit Fussy(int size) : keep_("kept"), items_(size > 0 ? static_cast<unsigned>(size) : 0U)
    {
        if (size < 0) {
            // Both members are already built, so they are destroyed and "drop kept" is printed,
            // though ~Fussy doesn't run.
            throw std::invalid_argument("a negative size");
        }
    }
    unsigned size() const { return static_cast<unsigned>(items_.size()); }

private:
    Noisy keep_;
    std::vector<int> items_;
};

int divide(int total, int parts)
{
    Noisy guard("divide");
    if (parts == 0) {
        throw std::runtime_error("no parts");
    }
    return total / parts;
}

int depth(int n)
{
    Noisy level(n % 2 == 0 ? "even" : "odd");
    if (n == 0) {
        // From depth(3), four levels and divide's guard are alive here, and unwinding drops them
        // innermost first.
        return divide(1, 0);
    }
    return depth(n - 1) + 1;
}

int rethrown()
{
    try {
        return depth(3);
    } catch (const std::exception& error) {
        std::printf("passing on %s\n", error.what());
        // A bare throw passes on the same runtime_error, which main's handler needs; throwing
        // error would copy only its std::exception part.
        throw;
    }
}

int afterwards(int n)
{
    return n * 2;
}

int main()
{
    int caught = 0;
    try {
        std::printf("%d\n", divide(10, 2));
        rethrown();
    } catch (const std::runtime_error& error) {
        ++caught;
        std::printf("caught %s, then %d\n", error.what(), afterwards(caught));
    }
    try {
        const std::string text = "12";
        std::printf("%c\n", text.at(5));
    } catch (const std::out_of_range&) {
        ++caught;
        std::printf("out of range, then %d\n", afterwards(caught));
    }
    try {
        const Fussy fussy(-1);
        std::printf("%u\n", fussy.size());
    } catch (const std::invalid_argument& error) {
        ++caught;
        std::printf("%s\n", error.what());
    }
    int number = 0;
    try {
        if (std::scanf("%d", &number) != 1 || number < 0) {
            throw number;
        }
    } catch (int bad) {
        std::printf("bad %d\n", bad);
    }
    std::printf("%d caught, %d read, %d\n", caught, number, afterwards(number));
    return 0;
}
