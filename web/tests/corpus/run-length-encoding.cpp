// Run-length encoding of strings, and the decoding back, checked on every line of the input.
#include <cctype>
#include <iostream>
#include <string>

// Writes each run of equal characters as its length and the character, so "aaab" becomes "3a1b",
// then expands that again and compares it with the input line.
std::string encode(const std::string& text)
{
    std::string encoded;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = 1;
        while (i + run < text.size() && text[i + run] == text[i]) {
            ++run;
        }
        encoded += std::to_string(run);
        encoded += text[i];
        // run is at least 1, so the loop always moves on.
        i += run;
    }
    return encoded;
}

std::string decode(const std::string& encoded)
{
    std::string text;
    std::size_t count = 0;
    for (char c : encoded) {
        // std::isdigit is undefined for negative values other than EOF, hence the cast.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // Counts may have several digits: 1, then 2, gives 12.
            count = count * 10 + static_cast<std::size_t>(c - '0');
        } else {
            text.append(count, c);
            count = 0;
        }
    }
    return text;
}

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string encoded = encode(line);
        std::cout << '"' << line << "\" -> \"" << encoded << "\" "
                  << (decode(encoded) == line ? "ok" : "WRONG") << '\n';
    }
    return 0;
}
