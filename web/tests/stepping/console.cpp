// A program of the project's kind, with the console library: it reads
// lines and numbers, and prints through console::print.
#include <string>

#include "console/console.h"

namespace {

constexpr console::Program program = {"console", "Adds numbers."};

}  // namespace

int main(int argc, char* argv[])
{
    console::start(program, argc, argv);
    std::string name;
    console::print("Name: ");
    if (!console::readLine(name)) {
        return console::finish();
    }
    long long total = 0;
    long long number = 0;
    while (console::readNumber(number) == console::ReadResult::value) {
        total += number;
    }
    console::print("%s: %lld\n", name.c_str(), total);
    return console::finish();
}
