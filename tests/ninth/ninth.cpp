// ninth: reads a whole number and prints it back. The program that the
// tests add to the list of programs, to see that a program added so is
// built, tested, installed, packaged and put on the web page.
#include "console/console.h"

namespace {

constexpr console::Program program = {
    "ninth",
    "a number read back",
    "Reads a whole number from standard input and prints it back.",
};

}  // namespace

int main(int argc, char* argv[])
{
    console::start(program, argc, argv);

    console::print("\nEnter a whole number: ");
    long long number = 0;
    if (console::readNumber(number) == console::ReadResult::value) {
        console::print("\nYou entered %lld.\n", number);
    } else {
        console::print("\nThat is no whole number.\n");
    }
    return console::finish();
}
