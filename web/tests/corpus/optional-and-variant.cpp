// std::optional for a result that may be missing; std::variant and std::visit for one of several.
#include <iostream>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// Shows two ways to return or hold a value whose presence or type is known only at run time.
// parseNumber and findFirst return an optional that the caller must test or unwrap. describe takes
// a variant and picks its wording by the type held at the moment. main runs both through successes
// and failures, and ends by changing the type a variant holds.
std::optional<int> parseNumber(const std::string& text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        // One character outside 0 to 9 rejects the whole text, so "12a" gives nothing rather than
        // 12, and a minus sign is refused too.
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Shifts the earlier digits up one decimal place; leading zeros do no harm, so "0042" ends
        // as 42.
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::size_t> findFirst(const std::vector<int>& values, int wanted)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == wanted) {
            return i;
        }
    }
    // Empty braces make an empty optional, which keeps "not found" apart from a match at index 0.
    return {};
}

using Value = std::variant<int, double, std::string>;

// std::visit calls the lambda with the held value, and the lambda is compiled once for each
// alternative. The tests must be if constexpr: an ordinary if would also compile std::to_string
// for the std::string case, which has no such overload.
std::string describe(const Value& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                return "the int " + std::to_string(v);
            } else if constexpr (std::is_same_v<T, double>) {
                return "the double " + std::to_string(v);
            } else {
                return "the text \"" + v + "\"";
            }
        },
        value);
}

int main()
{
    for (const std::string text : {"123", "", "12a", "0042"}) {
        std::optional<int> number = parseNumber(text);
        if (number) {
            std::cout << '"' << text << "\" is " << *number << '\n';
        } else {
            std::cout << '"' << text << "\" is not a number; value_or gives " << number.value_or(-1)
                      << '\n';
        }
    }
    std::vector<int> values = {4, 8, 15, 16};
    // value() throws std::bad_optional_access on an empty optional, so it is used only for 15,
    // which is present at index 2.
    std::cout << "15 is at " << findFirst(values, 15).value() << ", 23 was "
              << (findFirst(values, 23).has_value() ? "found" : "not found") << '\n';

    std::vector<Value> mixed = {42, 2.5, std::string("hello"), 7};
    for (const Value& v : mixed) {
        std::cout << "index " << v.index() << ": " << describe(v) << '\n';
    }
    Value v = 3;
    std::cout << std::boolalpha << "holds int: " << std::holds_alternative<int>(v) << '\n';
    // Assigning a string destroys the int and switches the held alternative.
    v = std::string("now text");
    std::cout << "holds int: " << std::holds_alternative<int>(v)
              << ", text: " << std::get<std::string>(v) << '\n';
    // get_if takes the variant's address and returns null for the wrong type, where std::get would
    // throw.
    if (const int* p = std::get_if<int>(&v); p == nullptr) {
        std::cout << "get_if<int> gives nothing\n";
    }
    return 0;
}
