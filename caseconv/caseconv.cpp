// caseconv: reads a line and prints it with its letters in upper case, then
// in lower case. Only the 26 ASCII letters change; every other byte, letters
// of other alphabets included, stays as it was typed.
#include "console/console.h"

namespace {

constexpr console::Program program = {
    "caseconv",
    "Prints a line with its ASCII letters, a to z, in upper case, then in lower\n"
    "case; every other byte, letters of other alphabets included, stays as it\n"
    "was typed. It reads one line from standard input.",
};

// The letters a to z in upper case, in place; every other byte stays.
void strupr(std::string& s)
{
    for (char& c : s) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
}

// The letters A to Z in lower case, in place; every other byte stays.
void strlwr(std::string& s)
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
    std::string s;
    console::readLine(s);  // the end of input reads as an empty line

    strupr(s);
    console::print("\n\n\tIn uppercase: ");
    console::write(s.c_str());  // as "%s" shows it: up to a NUL byte, if the line holds one
    strlwr(s);
    console::print("\n\n\tIn lowercase: ");
    console::write(s.c_str());
    console::print("\n\n\n");
    return console::finish();
}
