// caseconv: reads a line and prints it with its letters in upper case, then
// in lower case. Only the 26 ASCII letters change; every other byte, letters
// of other alphabets included, stays as it was typed.
#include <string_view>

#include "console/console.h"

namespace {

constexpr console::Program program = {
    "caseconv",
    "Prints a line with its letters in upper case, then in lower case. It reads\n"
    "one line from standard input.",
};

// Each byte is written back, changed or not: the loop has no branch, and
// the compiler makes it work on many bytes at a time.
void strupr(console::Line& s)
{
    for (char& c : s) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
}

void strlwr(console::Line& s)
{
    for (char& c : s) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    console::start(program, argc, argv);

    console::clrscr();
    console::print("\nEnter a string: ");
    console::Line s;
    console::readLine(s);  // the end of input reads as an empty line

    // The line is written as it is, up to a NUL byte if it holds one, as
    // "%s" would show it, but without copying it once more. A change of
    // case moves no NUL byte, so the part shown is measured once; the view
    // sees the line's own bytes, as each change leaves them.
    const std::string_view shown = s.c_str();
    strupr(s);
    console::print("\n\n\tIn uppercase: ");
    console::write(shown);
    strlwr(s);
    console::print("\n\n\tIn lowercase: ");
    console::write(shown);
    console::print("\n\n\n");
    return console::finish();
}
