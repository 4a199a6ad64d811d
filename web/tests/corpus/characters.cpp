// Characters are small numbers: the letters' codes, <cctype>'s tests, and case changes.
#include <cctype>
#include <cstdio>

// Treats characters as integers: prints their codes, sorts the characters of a text into classes,
// and swaps their case into a second array.
int main()
{
    for (char c = 'a'; c <= 'e'; ++c) {
        std::printf("%c is %d, upper %c is %d\n", c, c, std::toupper(c), std::toupper(c));
    }
    const char text[] = "Hello, World 2024! ok?";
    int letters = 0;
    int digits = 0;
    int spaces = 0;
    int punctuation = 0;
    int upper = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        // The <cctype> functions need a value that fits unsigned char, and a plain char may be
        // negative.
        unsigned char c = static_cast<unsigned char>(*p);
        if (std::isalpha(c)) {
            ++letters;
        }
        if (std::isdigit(c)) {
            ++digits;
        }
        if (std::isspace(c)) {
            ++spaces;
        }
        if (std::ispunct(c)) {
            ++punctuation;
        }
        // Capitals are counted in letters as well, since the tests are separate ifs.
        if (std::isupper(c)) {
            ++upper;
        }
    }
    std::printf("\"%s\": %d letters (%d upper), %d digits, %d spaces, %d punctuation\n", text,
                letters, upper, digits, spaces, punctuation);
    char swapped[sizeof text];
    // sizeof includes the terminator, which toupper leaves as it is, so swapped ends properly too.
    for (unsigned i = 0; i < sizeof text; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        swapped[i] = static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
    }
    std::printf("swapped case: %s\n", swapped);
    // The digits' codes are consecutive, so the difference is 7.
    std::printf("digit '7' as a number: %d\n", '7' - '0');
    std::printf("the letter 10 after 'a': %c\n", 'a' + 10);
    return 0;
}
