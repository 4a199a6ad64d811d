#include "tests/programs.h"

namespace harness {

void PrintTo(const Program& program, std::ostream* os)
{
    *os << program.name;
}

const std::vector<Program>& programTable()
{
    static const std::vector<Program> table = {
        {.name = "salestable",
         .beforeReading =
             "\nEnter salesperson no, product no, total cash earned (enter -13 to exit):\n",
         .input = "2 3 100\n7 1 x\n4 5 0\n-13 0 0\n",
         .clearsScreen = true,
         .dialogue = {{"(enter -13 to exit):", "2 3 100\n"},
                      {"(enter -13 to exit):", "7 1 50\n"},
                      {"Please check the boundaries...", ""},
                      {"(enter -13 to exit):", "-13\n"}},  // ends the entries at once
         .result = "Total ($):"},
        {.name = "bubbleshrink", .clearsScreen = true},
        {.name = "bubblestop", .clearsScreen = true},
        {.name = "dicetally"},
        {.name = "phonesplit",
         .beforeReading = "\nEnter telephone number in the form of (555) 555-5555 : ",
         .input = "(555) 555-5555\n",
         .dialogue = {{"(555) 555-5555 : ", "(555) 555-5555\n"}},
         .result = "Telephone number : 5555555"},
        {.name = "ncompare",
         .beforeReading = "Enter the first string: ",
         .input = "apple\napricot\nx\n3\n",
         .dialogue = {{"Enter the first string: ", "apple\n"},
                      {"Enter the second string: ", "apricot\n"},
                      {"Enter character count to be compared: ", "many\n"},
                      {"Enter character count to be compared: ", "3\n"}},
         .result = "The first string is less than the second string..."},
        {.name = "caseconv",
         .beforeReading = "\nEnter a string: ",
         .input = "Hello, World\n",
         .clearsScreen = true,
         .dialogue = {{"Enter a string: ", "Hello\n"}},
         .result = "In lowercase: hello"},
        {.name = "floatsum",
         .beforeReading = "\nEnter 1. float value: ",
         .input = "1.5\n-2.25 x\n0\n7e-1\n",
         .clearsScreen = true,
         .dialogue = {{"Enter 1. float value: ", "1\n"},
                      {"Enter 2. float value: ", "2\n"},
                      {"Enter 3. float value: ", "three\n"},
                      {"Enter 3. float value: ", "3\n"},
                      {"Enter 4. float value: ", "4\n"}},
         .result = "The sum of all: 10.0000"},
    };
    return table;
}

std::vector<Program> readingPrograms()
{
    std::vector<Program> programs;
    for (const Program& program : programTable()) {
        if (program.reads()) {
            programs.push_back(program);
        }
    }
    return programs;
}

std::vector<Program> programsReadingNothing()
{
    std::vector<Program> programs;
    for (const Program& program : programTable()) {
        if (!program.reads()) {
            programs.push_back(program);
        }
    }
    return programs;
}

}  // namespace harness
