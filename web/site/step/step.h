// What a program stepped in the page is compiled with: instrument.js gives
// it a copy of the program's file with a call of step::line before each
// statement, a step::Frame in each function and a step::Watch for each
// variable where it is declared; the compiler works out each variable's
// type, and the templates below how to show its value. Included before the
// copy (-include), so that the copy keeps the lines of the file.
//
// The page's side is two imports: step.check(line, depth), which says
// whether the program pauses at that line, and step.pause(line, text,
// size), which waits for the next Step as a read waits for input (the
// program is asyncified; see wasi.js). The text is the variables in scope,
// one row a line: its depth (0 for a variable, 1 for its element or
// member, and so on), a tab, its name, a tab and its value, with tabs,
// newlines and backslashes written as \t, \n and \\. A row without a name
// heads the rows after it: first the function's name and its variables,
// then "globals" and the file's globals.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "console/console.h"

namespace pagestep {

namespace page {

extern "C" __attribute__((import_module("step"), import_name("check"))) int check(int line,
                                                                                  int depth);
extern "C" __attribute__((import_module("step"), import_name("pause"))) void pause(
    int line, const char* text, std::size_t size);

}  // namespace page

// The rows of the variables' text.
class Rows {
public:
    void row(int depth, std::string_view name, std::string_view value)
    {
        text_ += static_cast<char>('0' + depth);
        text_ += '\t';
        escaped(name);
        text_ += '\t';
        escaped(value);
        text_ += '\n';
    }
    const std::string& text() const { return text_; }

private:
    void escaped(std::string_view part)
    {
        for (const char c : part) {
            if (c == '\t') {
                text_ += "\\t";
            } else if (c == '\n') {
                text_ += "\\n";
            } else if (c == '\\') {
                text_ += "\\\\";
            } else {
                text_ += c;
            }
        }
    }
    std::string text_;
};

// The elements shown of a long array, and the characters of a long text.
constexpr std::size_t shownElements = 100;
constexpr std::size_t shownCharacters = 200;

// Text in double quotes, as C++ writes it.
inline std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text.substr(0, shownCharacters)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\x%02X", byte);
            out += escape.data();
        } else {
            out += c;
        }
    }
    out += text.size() > shownCharacters ? "\"..." : "\"";
    return out;
}

// The shortest decimal that reads back as the same number.
template <typename Float>
std::string decimal(Float number)
{
    std::array<char, 40> text{};
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text.data(), text.size(), "%.*g", digits, static_cast<double>(number));
        if (static_cast<Float>(std::strtod(text.data(), nullptr)) == number) {
            break;
        }
    }
    return text.data();
}

template <typename T>
concept Text = requires(const T& value)
{
    {
        value.size()
        } -> std::convertible_to<std::size_t>;
    {
        value.data()
        } -> std::convertible_to<const char*>;
}
|| requires(const T& value)
{
    {
        value.size()
        } -> std::convertible_to<std::size_t>;
    {
        value.c_str()
        } -> std::convertible_to<const char*>;
};

template <typename T>
concept Range = requires(const T& value)
{
    value.begin();
    value.end();
};

template <typename T>
std::string_view textOf(const T& value)
{
    if constexpr (requires { value.c_str(); }) {
        return {value.c_str(), value.size()};
    } else {
        return {value.data(), value.size()};
    }
}

template <typename T>
concept Optional = requires(const T& value)
{
    value.has_value();
    *value;
    value.value();
};

// Members of a struct of the program's file: instrument.js writes a
// stepMembers(value, rows, depth, name) beside each such struct, which
// calls member() for each field. Found by argument-dependent lookup.
template <typename T>
concept Struct = requires(const T& value, Rows& rows, const std::string& name)
{
    stepMembers(value, rows, 1, name);
};

// A value as one line of text; arrays and structs as their elements or
// members in braces.
template <typename T>
std::string valueOf(const T& value)
{
    using Type = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Type, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<Type, char> || std::is_same_v<Type, signed char> ||
                         std::is_same_v<Type, unsigned char>) {
        const int code = static_cast<int>(value);
        const auto byte = static_cast<unsigned char>(value);
        const std::string shown =
            byte >= 0x20 && byte < 0x7F ? std::string(1, static_cast<char>(value)) : "";
        return (shown.empty()
                    ? std::string("'\\") + std::to_string(code) + "'"
                    : "'" + (shown == "'" || shown == "\\" ? "\\" + shown : shown) + "'") +
               " (" + std::to_string(code) + ")";
    } else if constexpr (std::is_enum_v<Type>) {
        // The name of the value, for an enumeration of the program's file
        // (instrument.js writes its stepName), else its number.
        if constexpr (requires { stepName(value); }) {
            if (const char* name = stepName(value); name != nullptr) {
                return name;
            }
        }
        return std::to_string(static_cast<std::underlying_type_t<Type>>(value));
    } else if constexpr (std::is_integral_v<Type>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<Type>) {
        return decimal(value);
    } else if constexpr (std::is_same_v<Type, std::nullptr_t>) {
        return "nullptr";
    } else if constexpr (std::is_pointer_v<Type>) {
        if (value == nullptr) {
            return "nullptr";
        }
        if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<Type>>, char>) {
            return quoted(value);
        } else {
            std::array<char, 24> address{};
            std::snprintf(address.data(), address.size(), "0x%zx",
                          reinterpret_cast<std::uintptr_t>(value));  // NOLINT
            return address.data();
        }
    } else if constexpr (std::is_array_v<Type> &&
                         std::is_same_v<std::remove_cv_t<std::remove_extent_t<Type>>, char>) {
        std::size_t length = 0;
        while (length < std::extent_v<Type> && value[length] != '\0') {
            ++length;
        }
        return quoted({value, length});
    } else if constexpr (Text<Type>) {
        return quoted(textOf(value));
    } else if constexpr (Optional<Type>) {
        return value.has_value() ? valueOf(*value) : "nullopt";
    } else if constexpr (std::is_array_v<Type> || Range<Type>) {
        std::string out = "{";
        std::size_t index = 0;
        for (const auto& element : value) {
            if (index == shownElements) {
                out += ", ...";
                break;
            }
            out += index == 0 ? "" : ", ";
            out += valueOf(element);
            ++index;
        }
        return out + "}";
    } else {
        return "{...}";
    }
}

// A variable's row, then a row for each of its elements or members.
template <typename T>
void show(Rows& rows, int depth, const std::string& name, const T& value)
{
    using Type = std::remove_cvref_t<T>;
    if constexpr (Struct<Type>) {
        rows.row(depth, name, "");
        if (depth <= 1) {
            stepMembers(value, rows, depth + 1, name);
        }
    } else if constexpr (!Text<Type> &&
                         (std::is_array_v<Type> || Range<Type>)&&!(
                             std::is_array_v<Type> &&
                             std::is_same_v<std::remove_cv_t<std::remove_extent_t<Type>>, char>)) {
        rows.row(depth, name, valueOf(value));
        std::size_t index = 0;
        for (const auto& element : value) {
            if (index == shownElements) {
                break;
            }
            show(rows, depth + 1, name + "[" + std::to_string(index) + "]", element);
            ++index;
        }
    } else {
        rows.row(depth, name, valueOf(value));
    }
}

// A member's row, for stepMembers.
template <typename T>
void member(Rows& rows, int depth, const std::string& owner, std::string_view name, const T& value)
{
    show(rows, depth, owner + "." + std::string(name), value);
}

// The variables in scope: a stack, which each Watch joins when its variable
// is declared and leaves when its block ends, in the reverse order.
struct Variable {
    const char* name;
    const void* address;
    void (*show)(Rows& rows, const char* name, const void* address);
    int depth;  // the frame's: 0 for the file's globals
};

constexpr std::size_t capacity = 4096;
inline std::array<Variable, capacity> variables{};
inline std::size_t variableCount = 0;
inline int depth = 0;
inline std::array<const char*, capacity> functions{};

template <typename T>
class Watch {
public:
    Watch(const char* name, const T& value) : slot_(variableCount)
    {
        if (slot_ < capacity) {
            variables.at(slot_) = {name, &value, &showAt, depth};
            ++variableCount;
        }
    }
    ~Watch()
    {
        if (slot_ < capacity) {
            variableCount = slot_;
        }
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    static void showAt(Rows& rows, const char* name, const void* address)
    {
        show(rows, 0, name, *static_cast<const T*>(address));
    }
    std::size_t slot_;
};

template <typename T>
Watch<T> watch(const char* name, const T& value)
{
    return Watch<T>(name, value);
}

// A call of one of the file's functions: its variables are those in scope.
class Frame {
public:
    explicit Frame(const char* function)
    {
        ++depth;
        if (static_cast<std::size_t>(depth) < capacity) {
            functions.at(static_cast<std::size_t>(depth)) = function;
        }
    }
    ~Frame() { --depth; }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
};

// Reached before each statement: pauses there when the page asks, with the
// output so far shown and the variables of the file and of this call.
template <typename... Watches>
void line(int number, const Watches&... /*registered for this line only*/)
{
    if (page::check(number, depth) == 0) {
        return;
    }
    console::finish();  // writes out what the program has printed
    Rows rows;
    const char* function = static_cast<std::size_t>(depth) < capacity
                               ? functions.at(static_cast<std::size_t>(depth))
                               : "";
    rows.row(0, "", function == nullptr ? "" : function);
    for (std::size_t i = 0; i < variableCount; ++i) {
        const Variable& variable = variables.at(i);
        if (variable.depth == depth) {
            variable.show(rows, variable.name, variable.address);
        }
    }
    rows.row(0, "", "globals");
    for (std::size_t i = 0; i < variableCount && variables.at(i).depth == 0; ++i) {
        variables.at(i).show(rows, variables.at(i).name, variables.at(i).address);
    }
    page::pause(number, rows.text().data(), rows.text().size());
}

}  // namespace pagestep
