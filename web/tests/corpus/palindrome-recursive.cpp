// Recursion on strings: a palindrome test, a reversal and a count of a letter.
#include <cctype>
#include <iostream>
#include <string>

// Solves three string problems by handling one end and calling itself on the rest. isPalindrome
// narrows a range of indexes from both sides without copying, reversed works on ever shorter
// substrings, and countLetter moves a pointer along to the terminating zero. The last index is
// inclusive, so main's size() - 1 relies on phrases of at least one character.
bool isPalindrome(const std::string& s, std::size_t first, std::size_t last)
{
    if (first >= last) {
        return true;
    }
    // Skips one character that is neither letter nor digit and starts again, so the comparison
    // below sees only letters and digits. The cast matters because std::isalnum is undefined for
    // negative char values.
    if (!std::isalnum(static_cast<unsigned char>(s[first]))) {
        return isPalindrome(s, first + 1, last);
    }
    if (!std::isalnum(static_cast<unsigned char>(s[last]))) {
        // last is greater than first here, so it is at least 1 and cannot wrap below zero.
        return isPalindrome(s, first, last - 1);
    }
    if (std::tolower(static_cast<unsigned char>(s[first])) !=
        std::tolower(static_cast<unsigned char>(s[last]))) {
        return false;
    }
    return isPalindrome(s, first + 1, last - 1);
}

// The first character goes on after the rest is reversed: "ab" becomes reversed("b") + 'a', which
// is "ba". The empty string ends the recursion.
std::string reversed(const std::string& s)
{
    return s.empty() ? s : reversed(s.substr(1)) + s[0];
}

int countLetter(const char* s, char letter)
{
    // The comparison counts as 1 or 0, so "banana" with 'a' adds up to 3.
    return *s == '\0' ? 0 : (*s == letter) + countLetter(s + 1, letter);
}

int main()
{
    const std::string phrases[] = {"racecar", "A man, a plan, a canal: Panama!",
                                   "hello",   "Was it a car or a cat I saw?",
                                   "ab",      "x"};
    for (const std::string& phrase : phrases) {
        std::cout << '"' << phrase << "\" "
                  << (isPalindrome(phrase, 0, phrase.size() - 1) ? "is" : "is not")
                  << " a palindrome; reversed: \"" << reversed(phrase) << "\"\n";
    }
    std::cout << "letters a in \"banana\": " << countLetter("banana", 'a') << '\n';
    return 0;
}
