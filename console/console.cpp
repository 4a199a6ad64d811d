// The console of console.h: the program's standard streams, its command
// line and its diagnostics.
#include "console/console.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <span>
#include <string_view>

#include "console/platform.h"
#include "console/streams.h"

namespace console {

namespace {

// The program's name and its standard streams belong to the whole process,
// and live as long as it does: here, and nowhere else.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
const char* programName = "console";

// Writes a diagnostic on standard error: the program's name, ": " and the
// parts, as in "salestable: write error: No space left on device". It
// allocates no memory, so that it can also say that memory ran out. Nothing
// is left to tell if standard error cannot be written either.
void report(std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : std::initializer_list<std::string_view>{programName, ": "}) {
        platform::writeAll(2, part.data(), part.size());
    }
    for (const std::string_view part : parts) {
        platform::writeAll(2, part.data(), part.size());
    }
}

// The first write that fails ends the program: nothing written after it
// could reach the user, and nothing more is read for it.
[[noreturn]] void writeFailed(int error)
{
    report({"write error: ", std::strerror(error), "\n"});
    std::exit(1);
}

void writeToStandardOutput(const char* bytes, std::size_t size)
{
    if (const int error = platform::writeAll(1, bytes, size); error != 0) {
        writeFailed(error);
    }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
Writer writer(writeToStandardOutput);

// The new handler: when memory runs out, the program shows what it has
// printed, says so and ends with status 1.
[[noreturn]] void memoryExhausted()
{
    writer.flush();
    report({"memory exhausted\n"});
    std::exit(1);
}

std::size_t readFromStdin(char* buffer, std::size_t size)
{
    // The program is about to wait for its user: show what it has printed.
    writer.flush();
    const long got = platform::readInput(buffer, size);
    if (got < 0) {
        report({"read error: ", std::strerror(errno), "\n"});
        std::exit(1);
    }
    return static_cast<std::size_t>(got);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
Reader reader(readFromStdin);

// The usage, what the program does and reads, its options and its manual.
void printHelp(const Program& program)
{
    print("Usage: %s [--help | --version]\n", program.name);
    print("%s\n", program.description);
    print(
        "\n"
        "  --help     show this help and exit\n"
        "  --version  show the version and the licence, and exit\n"
        "\n"
        "The manual page: man %s\n",
        program.name);
}

// The project's version and copyright, which the build gives.
void printVersion(const Program& program)
{
    print("%s (%s) %s\n", program.name, PROGRAMS_PACKAGE, PROGRAMS_VERSION);
    print("%s\n", PROGRAMS_COPYRIGHT);
    print(
        "Licence: MIT <https://spdx.org/licenses/MIT.html>.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n");
}

[[noreturn]] void commandLineError(std::string_view what, std::string_view argument)
{
    report({what, " '", argument, "'\nTry '", programName, " --help' for more information.\n"});
    std::exit(2);
}

// Takes the options in their order, as the usual programs do: "--help" and
// "--version" are answered whatever follows them; the first other option,
// or else the first operand, is an error. "--" ends the options.
void answerCommandLine(const Program& program, std::span<char*> arguments)
{
    const char* operand = nullptr;
    bool optionsEnded = false;
    for (const std::string_view argument : arguments) {
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            operand = operand != nullptr ? operand : argument.data();
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            printHelp(program);
            std::exit(finish());
        } else if (argument == "--version") {
            printVersion(program);
            std::exit(finish());
        } else {
            commandLineError("unrecognized option", argument);
        }
    }
    if (operand != nullptr) {
        commandLineError("extra operand", operand);
    }
}

}  // namespace

void start(const Program& program, int argc, char* argv[])
{
    programName = program.name;
    std::set_new_handler(memoryExhausted);
    platform::prepareStreams();
    answerCommandLine(program, {argv + std::min(argc, 1), argv + argc});
}

int finish()
{
    writer.flush();
    return 0;
}

void clrscr()
{
    if (platform::outputIsTerminal()) {
        writer.flush();
        if (const int error = platform::clearScreen(); error != 0) {
            writeFailed(error);
        }
    }
}

void print(const char* format, ...)
{
    std::va_list arguments{};
    va_start(arguments, format);
    writer.vprint(format, arguments);
    va_end(arguments);
}

void write(std::string_view text)
{
    writer.write(text);
}

void printWithVerticalBars(const char* format, ...)
{
    static const std::string_view verticalBar = platform::verticalBar();
    std::va_list arguments{};
    va_start(arguments, format);
    writer.vprintWithBars(verticalBar, format, arguments);
    va_end(arguments);
}

bool readLine(std::string& line)
{
    return reader.readLine(line);
}

void skipLine()
{
    reader.skipLine();
}

ReadResult readNumber(long long& number)
{
    return reader.readNumber(number);
}

ReadResult readNumber(float& number)
{
    return reader.readNumber(number);
}

}  // namespace console
