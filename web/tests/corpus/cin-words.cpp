// Reads words with std::cin until the end of input: counts them and finds the longest.
#include <iostream>
#include <string>

int main()
{
    std::string word;
    std::string longest;
    int count = 0;
    int letters = 0;
    while (std::cin >> word) {
        ++count;
        letters += static_cast<int>(word.size());
        if (word.size() > longest.size()) {
            longest = word;
        }
    }
    std::cout << count << " words, " << letters << " letters\n";
    std::cout << "the longest: " << longest << '\n';
    return 0;
}
