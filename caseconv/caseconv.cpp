// caseconv: reads a line and prints it with its letters in upper case, then
// in lower case. Only the 26 ASCII letters change; every other byte, letters
// of other alphabets included, stays as it was typed.
#include <string>

#include "console/console.h"

namespace {

void strupr(std::string& s)
{
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

void strlwr(std::string& s)
{
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
}

}  // namespace

int main()
{
    console::start("caseconv");

    console::clrscr();
    console::print("\nEnter a string: ");
    std::string s;
    console::readLine(s);  // the end of input reads as an empty line

    strupr(s);
    console::print("\n\n\tIn uppercase: %s", s.c_str());
    strlwr(s);
    console::print("\n\n\tIn lowercase: %s\n\n\n", s.c_str());
    return console::finish();
}
