// The few things the console needs from the operating system, one source
// file a system: platform_posix.cpp and platform_windows.cpp.
#pragma once

#include <cstddef>
#include <string_view>

namespace console::platform {

// Puts the standard streams in the modes the console expects: input read
// byte for byte, since the reader does its own text mode; output with the
// system's line end for each newline.
void prepareStreams();

// Reads up to `size` bytes of standard input, waiting for them as a
// blocking stream does; gives the count, 0 at the end of input, or -1 with
// errno set.
long readInput(char* buffer, std::size_t size);

// Writes all the bytes to standard output (1) or standard error (2),
// waiting for the stream as a blocking one does, and allocating nothing;
// gives 0, or the error number of the failure.
int writeAll(int stream, const char* bytes, std::size_t size);

// Whether standard output is the screen of a terminal or a console.
bool outputIsTerminal();

// Blanks that screen and puts the cursor in its top-left corner, if the
// terminal can; only called when outputIsTerminal(), after everything
// written is flushed. Gives 0, or the error number of the failure.
int clearScreen();

// The vertical bar as the console's character set shows it.
std::string_view verticalBar();

}  // namespace console::platform
