#include "tests/programs.h"

namespace harness {

void PrintTo(const Program& program, std::ostream* os)
{
    *os << program.name;
}

const std::vector<Program>& programTable()
{
    // One row a program, in the order of the build's list, which the build
    // writes from each program's tests/<program>.dialogue.json.
    static const std::vector<Program> table = {
#include "programrows.inc"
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
