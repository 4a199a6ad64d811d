// The console as the programs use it: output goes to a terminal at once, else when a read waits.
#pragma once

#include <string>
#include <string_view>

namespace console {

// What a program tells of itself: its name, which begins its diagnostics, and what it does, in
// the one sentence that --help, its manual page and the web page say.
struct Program {
    const char* name;
    const char* technique;  // in a few words, as the web page labels the program
    const char* description;
};

// Call it first, with main's arguments. Then running out of memory shows what was printed, says
// so ("caseconv: memory exhausted") and ends with status 1. --help and --version end the program
// with status 0, any other argument ("-x", "file", anything after "--") with a message, status 2.
void start(const Program& program, int argc, char* argv[]);

// Writes what is still buffered; returns the exit status, 0. The first write that fails, here or
// before, ends the program: "salestable: write error: No space left on device", status 1.
int finish();

// Blanks the screen of a console, or of a terminal that can (TERM set, not "dumb").
void clrscr();

// Formats like printf; printWithVerticalBars() also writes each 0xB3, the program's own vertical
// bar (code page 437's), as the console's character set shows it: "\u2502" in UTF-8, '|' in ASCII.
// write() writes the text as it is, without a copy.
void print(const char* format, ...) __attribute__((format(printf, 1, 2)));
void printWithVerticalBars(const char* format, ...) __attribute__((format(printf, 1, 2)));
void write(std::string_view text);

// Reads one line of any length, without its newline, dropping carriage returns; Ctrl-Z ends the
// input. False, `line` empty, at the end of input. skipLine() drops the rest of the line.
bool readLine(std::string& line);
void skipLine();

enum class ReadResult {
    value,       // a number that fits; it has been stored, and only then
    notANumber,  // the next word is not a number; it has been read
    outOfRange,  // a number too large or too small for the type; it has been read
    endOfInput,  // nothing but white space was left
};

// Skips white space, newlines included, and reads the next word, of any length, as a number: a
// sign and decimal digits ("5abc", "1,000", "0x10" are not numbers); for a float also a fraction
// and an exponent ("1.", ".5", "1e2", not "1e" or "inf"), rounded once, 0 or a denormal below.
ReadResult readNumber(long long& number);
ReadResult readNumber(float& number);

}  // namespace console
