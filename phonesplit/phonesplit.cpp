// phonesplit: reads a telephone number typed as "(555) 555-5555", checks
// that it holds the four punctuation characters of that form, and splits it
// with the string tokeniser into the area code and the number, which it
// prints as two integers (the second group of digits joined to the third).
#include <cerrno>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "console/console.h"

namespace {

constexpr console::Program program = {
    "phonesplit",
    "Splits a telephone number typed as (555) 555-5555 into its area code and\n"
    "its number. It reads one line from standard input.",
};

// Converts the number at the start of `text` as atoi and atol do (white
// space skipped, one optional sign, the digits up to the first other
// character, 0 when there are none), but keeps its true value: gives
// nothing when that value does not fit T.
template <std::signed_integral T>
std::optional<T> leadingNumber(const char* text)
{
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (errno == ERANGE || !std::in_range<T>(value)) {
        return std::nullopt;
    }
    return static_cast<T>(value);
}

// Splits the line as the tokeniser finds its parts. Gives false when one of
// the parts is missing, which happens when "(", ")", " " and "-" are not in
// that order, or when a number does not fit its type.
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
    const std::optional<std::int16_t> area = leadingNumber<std::int16_t>(tokenPtr);

    // Past the blank after ")", up to the next blank: "555-5555".
    tokenPtr = std::strtok(nullptr, " ");
    if (tokenPtr == nullptr) {
        return false;
    }
    // Within that, the group up to "-".
    tokenPtr = std::strtok(tokenPtr, "-");
    if (tokenPtr == nullptr) {
        return false;
    }
    std::string tmpStr = tokenPtr;
    // The rest of "555-5555" after the "-": it holds no blank.
    tokenPtr = std::strtok(nullptr, " ");
    if (tokenPtr == nullptr) {
        return false;
    }
    tmpStr += tokenPtr;
    const std::optional<std::int32_t> number = leadingNumber<std::int32_t>(tmpStr.c_str());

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
    console::Line inputStr;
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
