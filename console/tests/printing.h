// printf-style calls of a TextOutput's va_list functions, for its tests and
// its fuzz target.
#pragma once

#include <cstdarg>
#include <string_view>

#include "console/textoutput.h"

namespace console::testing {

// Declared apart from its definition because GCC rejects an attribute placed after the parameters
// of a definition. The format is argument 2, and checking starts at argument 3.
inline void print(TextOutput& output, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
inline void print(TextOutput& output, const char* format, ...)
{
    std::va_list arguments{};
    va_start(arguments, format);
    output.vprint(format, arguments);
    // The list is indeterminate once vprint has read from it, so it is only ended here, never
    // reused.
    va_end(arguments);
}

// The bar comes before the format, which moves the checked positions to 3 and 4.
inline void printWithBars(TextOutput& output, std::string_view verticalBar, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
inline void printWithBars(TextOutput& output, std::string_view verticalBar, const char* format, ...)
{
    std::va_list arguments{};
    va_start(arguments, format);
    output.vprintWithBars(verticalBar, format, arguments);
    va_end(arguments);
}

}  // namespace console::testing
