// Which lines of the input are palindromes, ignoring case, spaces and punctuation (std::reverse).
#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>

// Reduces each input line to its lowercase letters and digits, then compares that with its
// reverse. main prints the untouched line with the verdict and keeps the totals until input ends.
std::string lettersOf(const std::string& line)
{
    std::string letters;
    for (char c : line) {
        // Digits are kept too. The cast to unsigned char is needed because the <cctype> functions
        // are undefined for negative values.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return letters;
}

int main()
{
    std::string line;
    int palindromes = 0;
    int lines = 0;
    while (std::getline(std::cin, line)) {
        ++lines;
        std::string forward = lettersOf(line);
        std::string backward = forward;
        std::reverse(backward.begin(), backward.end());
        // A line such as "!!" reduces to nothing, which equals its own reverse; the empty test
        // makes it count as no.
        bool same = !forward.empty() && forward == backward;
        palindromes += same ? 1 : 0;
        std::cout << (same ? "yes " : "no  ") << line << '\n';
    }
    std::cout << palindromes << " of " << lines << " lines are palindromes\n";
    return 0;
}
