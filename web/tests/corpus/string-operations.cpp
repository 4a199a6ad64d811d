// std::string's operations: find, rfind, substr, replace, insert, erase, compare and concatenation.
#include <iostream>
#include <string>

// Runs one sentence through searching, replacing and editing, then two words through comparing,
// joining and indexing, printing after each step. The edits work on a copy, so the first text
// stays as it was.
int main()
{
    std::string text = "the cat sat on the mat with the hat";
    std::cout << "text: " << text << " (" << text.size() << " characters)\n";
    std::cout << "first \"the\" at " << text.find("the") << ", last at " << text.rfind("the")
              << '\n';
    std::cout << "\"dog\" " << (text.find("dog") == std::string::npos ? "is not there" : "is there")
              << '\n';
    int count = 0;
    // Starting again at at + 1 moves past the last match; without it find would return the same
    // place for ever. It finds 4: cat, sat, mat and hat.
    for (std::size_t at = text.find("at"); at != std::string::npos; at = text.find("at", at + 1)) {
        ++count;
    }
    std::cout << "\"at\" occurs " << count << " times\n";
    std::cout << "substr(4, 3): " << text.substr(4, 3) << ", substr(28): " << text.substr(28)
              << '\n';

    std::string changed = text;
    for (std::size_t at = changed.find("the"); at != std::string::npos;
         at = changed.find("the", at + 1)) {
        changed.replace(at, 3, "a");
    }
    std::cout << "replaced: " << changed << '\n';
    changed.insert(0, ">> ");
    // Drops the last four characters, a space and hat, before the exclamation mark is added.
    changed.erase(changed.size() - 4);
    changed += '!';
    std::cout << "edited: " << changed << '\n';
    std::string first = "apple";
    std::string second = "apricot";
    // The words first differ at their third letter, where p comes before r.
    std::cout << first << (first < second ? " < " : " >= ") << second << ", compare gives "
              << (first.compare(second) < 0 ? "negative" : "not negative") << '\n';
    std::string joined = first + " and " + second;
    std::cout << joined << "; front " << joined.front() << ", back " << joined.back() << ", [6] "
              << joined[6] << '\n';
    std::cout << "first of \"aeiou\" in " << second << ": " << second.find_first_of("aeiou", 1)
              << '\n';
    // Parentheses select the count and character constructor; braces would make a string of two
    // characters.
    std::string repeated(5, '=');
    std::cout << repeated << ' ' << std::string("ab").append(3, 'c') << '\n';
    return 0;
}
