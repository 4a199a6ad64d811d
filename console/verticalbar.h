// The light vertical bar that the report's rules are drawn with: the byte
// 0xB3 of code page 437, and what stands for it in other character sets.
#pragma once

#include <string_view>

namespace console {

// How a console whose character set is `codeset` (as nl_langinfo(CODESET)
// names it, for instance "IBM437", "UTF-8" or "ANSI_X3.4-1968", or as
// "CP" and a Windows code page number) shows the bar: the byte 0xB3 where
// the set has it there, U+2502 in UTF-8, and '|' in any other set. Each of
// them takes one column.
std::string_view verticalBarFor(std::string_view codeset);

}  // namespace console
