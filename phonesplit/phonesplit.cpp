// phonesplit: reads a telephone number typed as "(555) 555-5555", checks
// that it holds the four punctuation characters of that form, and splits it
// with the string tokeniser into the area code and the number, which it
// prints as two integers (the second group of digits joined to the third).
#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include "console/console.h"

namespace {

constexpr console::Program program = {
    "phonesplit",
    "Splits a telephone number typed as (555) 555-5555 into its area code and\n"
    "its number. It reads one line from standard input.",
};

// The number that a part of the line holds: decimal digits, with white
// space before or after them, and nothing else. Gives nothing for any
// other part, or when the number does not fit T.
template <std::signed_integral T>
std::optional<T> numberIn(std::string_view part)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    part.remove_prefix(std::min(part.find_first_not_of(whiteSpace), part.size()));
    part.remove_suffix(part.size() - (part.find_last_not_of(whiteSpace) + 1));
    if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    T number = 0;
    if (std::from_chars(part.data(), part.data() + part.size(), number).ec != std::errc{}) {
        return std::nullopt;
    }
    return number;
}

// Splits the line as the tokeniser finds its parts. Gives false when one of
// the parts is missing, which happens when "(", ")", " " and "-" are not in
// that order, or when a part is not a number that fits its type.
bool split(char* inputStr, int& areaCode, long& telNumber)
{
    // From after a leading "(" up to the next "(", normally the whole rest.
    char* tokenPtr = std::strtok(inputStr, "(");
    if (tokenPtr == nullptr) {
        return false;
    }
    // Within that, the area code up to ")"; the tokeniser stops after it.
    tokenPtr = std::strtok(tokenPtr, ")");
    if (tokenPtr == nullptr) {
        return false;
    }
    const std::optional<std::int16_t> area = numberIn<std::int16_t>(tokenPtr);

    // Past the blank after ")", up to the next blank: "555-5555".
    tokenPtr = std::strtok(nullptr, " ");
    if (tokenPtr == nullptr) {
        return false;
    }
    // Within that, the group up to "-", and the rest after it, which holds
    // no blank.
    char* const exchange = std::strtok(tokenPtr, "-");
    char* const lineGroup = exchange == nullptr ? nullptr : std::strtok(nullptr, " ");
    if (lineGroup == nullptr) {
        return false;
    }
    // The two groups run together into one number, as 555 and 5555 make
    // 5555555: the second follows the first in the line, past the NUL that
    // took the place of the "-", and is moved back over it.
    std::memmove(exchange + std::strlen(exchange), lineGroup, std::strlen(lineGroup) + 1);
    const std::optional<std::int32_t> number = numberIn<std::int32_t>(exchange);

    if (!area || !number) {
        return false;
    }
    areaCode = *area;
    telNumber = *number;
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    console::start(program, argc, argv);

    console::print("\nEnter telephone number in the form of (555) 555-5555 : ");
    std::string inputStr;
    console::readLine(inputStr);  // the end of input reads as an empty line

    bool inputErr = false;
    for (const char required : {'(', ')', '-', ' '}) {
        if (std::strchr(inputStr.c_str(), required) == nullptr) {
            inputErr = true;
            break;
        }
    }

    int areaCode = 0;
    long telNumber = 0;
    if (inputErr || !split(inputStr.data(), areaCode, telNumber)) {
        console::print("\nYour input is invalid, please check again...\n");
        return console::finish();
    }
    console::print("\nArea code : %d", areaCode);
    console::print("\nTelephone number : %ld\n\n", telNumber);
    return console::finish();
}
