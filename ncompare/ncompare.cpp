// ncompare: compares two strings with strncmp, which stops at the first
// difference, at the end of both strings or after the given count of
// characters, and gives its verdict as a negative, zero or positive number.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/console.h"

namespace {

constexpr console::Program program = {
    "ncompare",
    "a bounded compare",
    "Compares two lines over a given number of characters: equal, less than or greater than.",
};

// Asks for the count until a number comes; false at the end of input. The
// count was an int: a negative one, or one beyond 32 bits, compares the
// whole strings.
bool readCount(std::size_t& count)
{
    for (;;) {
        console::print("Enter character count to be compared: ");
        long long compareCount = -1;  // beyond 64 bits, nothing is stored
        const console::ReadResult read = console::readNumber(compareCount);
        if (read == console::ReadResult::value || read == console::ReadResult::outOfRange) {
            count = compareCount >= 0 && compareCount <= INT32_MAX
                        ? static_cast<std::size_t>(compareCount)
                        : SIZE_MAX;
            return true;
        }
        if (read == console::ReadResult::endOfInput) {
            return false;
        }
        console::skipLine();
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    console::start(program, argc, argv);

    // The end of input reads as an empty line.
    std::string s1;
    std::string s2;
    console::print("Enter the first string: ");
    console::readLine(s1);
    console::print("Enter the second string: ");
    console::readLine(s2);

    std::size_t count = 0;
    if (!readCount(count)) {
        console::print("\n");  // no count, no verdict
        return console::finish();
    }

    // Compares byte by byte as unsigned values, up to the first difference,
    // the end of both strings or `count` bytes.
    const int tmpINT = std::strncmp(s1.c_str(), s2.c_str(), count);
    if (tmpINT == 0) {
        console::print("\nThe first string is equal to the second string...\n\n");
    } else {
        console::print("\nThe first string is %s the second string...\n\n",
                       tmpINT < 0 ? "less than" : "greater than");
    }
    return console::finish();
}
