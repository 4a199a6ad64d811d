// Exceptions the standard library throws, each caught by its type: at(), stoi, optional, variant.
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

// Runs a series of small actions, some of which succeed and some of which make the library throw,
// and prints which exception type came out. Every action is a lambda passed to one template that
// holds all the handlers, so a throw ends only that action and the program goes on to the next.
// The small class hierarchy serves the failing cast at the end.
struct Base {
    // A virtual function makes Base polymorphic, which dynamic_cast needs to check the real type
    // at run time.
    virtual ~Base() = default;
};
struct Derived : Base {};
struct Other : Base {};

template <typename Action>
void attempt(const std::string& label, Action action)
{
    std::cout << label << ": ";
    try {
        action();
        // Reached only if the action returned without throwing.
        std::cout << "fine\n";
    } catch (const std::out_of_range&) {
        std::cout << "std::out_of_range\n";
    } catch (const std::invalid_argument&) {
        std::cout << "std::invalid_argument\n";
    } catch (const std::bad_optional_access&) {
        std::cout << "std::bad_optional_access\n";
    } catch (const std::bad_variant_access&) {
        std::cout << "std::bad_variant_access\n";
    } catch (const std::bad_cast&) {
        std::cout << "std::bad_cast\n";
    } catch (const std::exception&) {
        // Handlers are tried in order and this type is a base of all those above, so it has to
        // stay last.
        std::cout << "another std::exception\n";
    }
}

int main()
{
    std::vector<int> v = {1, 2, 3};
    std::map<std::string, int> ages = {{"ada", 36}};
    std::string word = "hello";
    attempt("v.at(2)", [&] { v.at(2) = 30; });
    // The valid indexes are 0 to 2; at() throws before the assignment happens.
    attempt("v.at(3)", [&] { v.at(3) = 40; });
    attempt("ages.at(\"ada\")", [&] { ages.at("ada") += 1; });
    // Unlike operator[], at() does not insert a missing key.
    attempt("ages.at(\"bob\")", [&] { ages.at("bob") += 1; });
    attempt("word.substr(10)", [&] { word = word.substr(10); });
    attempt("stoi(\"12\")", [] { (void)std::stoi("12"); });
    attempt("stoi(\"twelve\")", [] { (void)std::stoi("twelve"); });
    // The text is a number but too large for a 32-bit int, so this is out_of_range, while "twelve"
    // gives invalid_argument.
    attempt("stoi(\"99999999999\")", [] { (void)std::stoi("99999999999"); });
    attempt("empty optional's value()", [] {
        std::optional<int> none;
        (void)none.value();
    });
    attempt("get<int> of a variant holding a double", [] {
        std::variant<int, double> number = 2.5;
        (void)std::get<int>(number);
    });
    // A reference cannot be null, so a failed cast throws std::bad_cast, where a pointer cast
    // would give a null pointer.
    attempt("dynamic_cast of a reference to the wrong type", [] {
        Other other;
        Base& base = other;
        (void)dynamic_cast<Derived&>(base);
    });
    // The successful actions changed these through their captures: 30 and 37.
    std::cout << "v[2] = " << v[2] << ", ada is " << ages["ada"] << '\n';
    return 0;
}
