// The console as the programs use it: clearing the screen, formatted output
// that is on the screen before the program waits for input, and reads of
// whole lines and of numbers from standard input in text mode.
//
// Output is gathered and written in blocks; it is flushed whenever a read
// has to wait for more input, and at the end by finish().
#pragma once

#include <string>
#include <string_view>

namespace console {

// What a number read found.
enum class ReadResult {
    value,       // a number that fits; it has been stored
    notANumber,  // the next word is not a number; it has been read
    outOfRange,  // a number too large or too small for the field; it has been read
    endOfInput,  // nothing but white space was left
};

// What a program tells of itself when asked for help: its name, which
// begins its diagnostics, and in a few lines what it does and what it reads.
struct Program {
    const char* name;
    const char* description;
};

// Call it first, with main's arguments. It names the program in its
// diagnostics; from then on, a program that runs out of memory shows what it
// has printed, says so on standard error ("caseconv: memory exhausted") and
// ends with status 1.
//
// Then it answers the command line, which takes no operands. --help prints
// the usage and the description, --version the version and the licence;
// either ends the program with status 0, before anything else. Any other
// argument ("-x", "--bogus", "file", or anything after "--") is reported on
// standard error and ends the program with status 2. Without arguments it
// returns, and the program goes on.
void start(const Program& program, int argc, char* argv[]);

// Writes what is still buffered, and returns the program's exit status, 0.
//
// Output is written as it is flushed, and the first write that fails, at
// that point or any earlier one, ends the program at once: it is reported on
// standard error ("salestable: write error: No space left on device"), the
// exit status is 1, and nothing more is read or written.
int finish();

// Blanks the screen and puts the cursor in its top-left corner, when
// standard output is a terminal that can do so (not one whose TERM is
// "dumb", empty or unset); output sent to a file or a pipe holds no trace
// of it. Clearing is writing: a clear that fails ends the program as a
// write does.
void clrscr();

// Formats like printf.
void print(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes the text as it is. For text that may be long, such as a line the
// user typed: print() would make one more copy of it.
void write(std::string_view text);

// Formats like printf, with the vertical bar of code page 437 (the byte
// 0xB3) counted as one column, then writes each byte 0xB3 as the console's
// character set shows the vertical bar: "\u2502" in UTF-8, '|' in ASCII.
// Only for the program's own text: what a user typed goes through print().
void printWithVerticalBars(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads one line of standard input, of any length, without its newline,
// in text mode: a carriage return is dropped, and Ctrl-Z ends the input.
// Returns false, leaving `line` empty, at the end of input.
bool readLine(std::string& line);

// Drops the rest of the current input line.
void skipLine();

// Skips white space, newlines included, and reads the next word, of any
// length, as a number: an optional sign and decimal digits ("5abc", "1,000"
// and "0x10" are not numbers); for a float also a fraction and an exponent
// ("1.", ".5", "1e2", but not "1e" or "inf"), rounded once to the nearest
// float, and 0 or the nearest denormal when too small for one.
ReadResult readNumber(long long& number);
ReadResult readNumber(float& number);

}  // namespace console
