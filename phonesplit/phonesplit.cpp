// phonesplit: checks that a telephone number holds the four punctuation
// characters of its form, then cuts it into its parts with the string
// tokeniser, strtok, and prints the area code and the number as integers.
#include <cstring>
#include <string>

#include "console/console.h"

namespace {

constexpr console::Program program = {
    "phonesplit",
    "a string tokeniser",
    "Splits a telephone number typed as (555) 555-5555 into its area code and its number.",
};

// The largest area code and number, those of 16 and of 32 bits.
constexpr long long maxAreaCode = 32767;
constexpr long long maxTelNumber = 2147483647;

constexpr const char* whiteSpace = " \t\n\v\f\r";

// Adds the digits at the start of `text` after those of `number`, as "5555"
// after 555 makes 5555555, and gives the character after them: null when
// there is no digit or the number goes above `highest`.
const char* joinDigits(const char* text, long long highest, long long& number)
{
    const char* c = text;
    for (; *c >= '0' && *c <= '9'; ++c) {
        number = number * 10 + (*c - '0');
        if (number > highest) {
            return nullptr;
        }
    }
    return c == text ? nullptr : c;
}

// Whether nothing but white space is left of the text.
bool onlyWhiteSpace(const char* text)
{
    return text[std::strspn(text, whiteSpace)] == '\0';
}

// Cuts the line into its parts with the tokeniser, which writes a NUL over
// the delimiter that ends each part, and adds their digits to the numbers,
// which start at 0. Gives false when a part is missing, as when "(", ")",
// " " and "-" are not in that order, or is not a number.
bool split(char* inputStr, long long& areaCode, long long& telNumber)
{
    // 1. From after a leading "(" up to the next "(", normally the rest.
    char* tokenPtr = std::strtok(inputStr, "(");
    if (tokenPtr == nullptr) {
        return false;
    }
    // 2. Within that, the area code up to ")", its digits between white space
    // at most; the tokeniser stops after it.
    tokenPtr = std::strtok(tokenPtr, ")");
    if (tokenPtr == nullptr) {
        return false;
    }
    const char* end =
        joinDigits(tokenPtr + std::strspn(tokenPtr, whiteSpace), maxAreaCode, areaCode);
    if (end == nullptr || !onlyWhiteSpace(end)) {
        return false;
    }
    // 3. Past the blank after ")", up to the next blank: "555-5555".
    tokenPtr = std::strtok(nullptr, " ");
    if (tokenPtr == nullptr) {
        return false;
    }
    // 4. Within that, the group up to "-", then the rest after it.
    char* const exchange = std::strtok(tokenPtr, "-");
    if (exchange == nullptr) {
        return false;
    }
    char* const lineGroup = std::strtok(nullptr, " ");
    if (lineGroup == nullptr) {
        return false;
    }
    // 5. The number: the digits of the group before "-", after white space at
    // most, joined to those of the group after it, before white space at most.
    end = joinDigits(exchange + std::strspn(exchange, whiteSpace), maxTelNumber, telNumber);
    if (end == nullptr || *end != '\0') {
        return false;
    }
    end = joinDigits(lineGroup, maxTelNumber, telNumber);
    return end != nullptr && onlyWhiteSpace(end);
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
        }
    }

    long long areaCode = 0;
    long long telNumber = 0;
    if (inputErr || !split(inputStr.data(), areaCode, telNumber)) {
        console::print("\nYour input is invalid, please check again...\n");
        return console::finish();
    }
    console::print("\nArea code : %lld", areaCode);
    console::print("\nTelephone number : %lld\n\n", telNumber);
    return console::finish();
}
