// A phone book in a std::map, driven by commands from the input: add, find, remove, list.
#include <iostream>
#include <map>
#include <string>

// Reads whitespace-separated words until the input ends, treating each as a command that then
// reads its own arguments. The entries live in one sorted map, so the listing and the closing
// search both follow name order.
int main()
{
    std::map<std::string, std::string> book;
    std::string command;
    while (std::cin >> command) {
        std::string name;
        if (command == "add") {
            std::string number;
            std::cin >> name >> number;
            // Ask before the assignment, because operator[] inserts the name.
            bool isNew = book.count(name) == 0;
            book[name] = number;
            std::cout << (isNew ? "added " : "updated ") << name << '\n';
        } else if (command == "find") {
            std::cin >> name;
            auto found = book.find(name);
            if (found != book.end()) {
                std::cout << name << ": " << found->second << '\n';
            } else {
                std::cout << name << " is not in the book\n";
            }
        } else if (command == "remove") {
            std::cin >> name;
            std::cout << (book.erase(name) == 1 ? "removed " : "no such name ") << name << '\n';
        } else if (command == "list") {
            std::cout << book.size() << " entries:\n";
            for (const auto& [person, number] : book) {
                std::cout << "  " << person << ' ' << number << '\n';
            }
        } else {
            // Only the command word has been consumed, so any words after it are taken as further
            // commands.
            std::cout << "unknown command " << command << '\n';
        }
    }
    // Finds the first key not less than "c": "bob" is passed over, "carol" qualifies. The end must
    // be tested before first is read.
    auto first = book.lower_bound("c");
    std::cout << "the first name from c on: " << (first == book.end() ? "none" : first->first)
              << '\n';
    return 0;
}
