// caseconv: converts a line to upper and to lower case in place, one byte
// at a time, by the distance between the two alphabets of ASCII. Only the 26
// ASCII letters change; every other byte, letters of other alphabets
// included, stays as it was typed.
#include <string>

#include "console/console.h"

namespace {

constexpr console::Program program = {
    "caseconv",
    "case conversion",
    "Prints a line with its ASCII letters in upper case and in lower case.",
};

// The letters a to z of the string in upper case, in place; every other
// byte stays.
void strupr(char* s)
{
    for (char* c = s; *c != '\0'; ++c) {
        if (*c >= 'a' && *c <= 'z') {
            *c = static_cast<char>(*c - 'a' + 'A');
        }
    }
}

// The letters A to Z of the string in lower case, in place; every other
// byte stays.
void strlwr(char* s)
{
    for (char* c = s; *c != '\0'; ++c) {
        if (*c >= 'A' && *c <= 'Z') {
            *c = static_cast<char>(*c - 'A' + 'a');
        }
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

    strupr(s.data());
    console::print("\n\n\tIn uppercase: ");
    console::write(s.c_str());  // a C string: up to its first NUL byte, if it holds one
    strlwr(s.data());
    console::print("\n\n\tIn lowercase: ");
    console::write(s.c_str());
    console::print("\n\n\n");
    return console::finish();
}
