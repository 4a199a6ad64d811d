/*
 * Copies text byte by byte into a new string, putting '\r' before each '\n'.
 */
#include "console/lineend.h"

namespace console {

std::string withCrLf(std::string_view text)
{
    std::string lines;
    // Room for one newline in eight bytes, 80 giving 90; with more, the string grows.
    lines.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        if (c == '\n') {
            lines += '\r';
        }
        lines += c;
    }
    return lines;
}

}  // namespace console
