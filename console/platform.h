// The few things the console library needs from the operating system, one
// source file a system: platform_posix.cpp and platform_windows.cpp.
#pragma once

#include <cstddef>
#include <string_view>

namespace console::platform {

// Puts the standard streams in the modes the library expects: input read
// byte for byte, since the library does its own text mode; output with the
// system's line end for each newline.
void prepareStreams();

// Reads up to `size` bytes of standard input; gives the count, 0 at the
// end of input, or -1 with `error` set.
long readInput(char* buffer, std::size_t size, int& error);

// Writes all the bytes to standard output or to standard error; gives 0,
// or the error number of the failure.
int writeOutput(const char* bytes, std::size_t size);
int writeErrors(const char* bytes, std::size_t size);

// Whether standard output is the screen of a terminal or a console.
bool outputIsTerminal();

// Blanks that screen and puts the cursor in its top-left corner, if the
// terminal can; only called when outputIsTerminal(), after everything
// written is flushed.
void clearScreen();

// The light vertical line as the console's character set shows it.
std::string_view lineChar();

// Asks the system to back a large block of memory that malloc or realloc
// gave, about to be filled, with its large pages where it has them (2 MiB,
// say, where a page is 4 KiB): 100 MB then take a few hundred page faults
// where they would take 25,000. Only a hint: nothing changes in what the
// block holds.
void adviseLargePages(void* block);

}  // namespace console::platform
