// The copy of a text with carriage return and line feed for each newline.
#include "console/crlf.h"

namespace console {

std::size_t copyWithCrLf(std::string_view& text, std::span<char> piece)
{
    std::size_t used = 0;
    std::size_t taken = 0;
    for (; taken < text.size(); ++taken) {
        const char c = text[taken];
        if (used + (c == '\n' ? 2 : 1) > piece.size()) {
            break;
        }
        if (c == '\n') {
            piece[used++] = '\r';
        }
        piece[used++] = c;
    }
    text.remove_prefix(taken);
    return used;
}

}  // namespace console
