// Reads whole lines with std::getline, empty ones too, and numbers them.
#include <iostream>
#include <string>

// Echoes standard input with numbers and lengths, then prints totals.
int main()
{
    std::string line;
    int number = 0;
    int empty = 0;
    std::size_t longest = 0;
    // The newline is removed from line, so an empty line has size 0; a last line without a newline
    // is still read.
    while (std::getline(std::cin, line)) {
        ++number;
        if (line.empty()) {
            ++empty;
        }
        if (line.size() > longest) {
            longest = line.size();
        }
        std::cout << number << ": " << line << " (" << line.size() << ")\n";
    }
    std::cout << number << " lines, " << empty << " empty, the longest has " << longest
              << " characters\n";
    return 0;
}
