// The line end of a Windows console, which the library writes itself.
#pragma once

#include <string>
#include <string_view>

namespace console {

// `text` with each newline as carriage return and line feed, and every
// other byte as it is.
std::string withCrLf(std::string_view text);

}  // namespace console
