// Builds a long text of words, then counts its words, finds the longest,
// turns every word around and joins them again: a program of strings.
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int wordCount = 200000;

std::string wordFor(int n)
{
    static const char* const syllables[] = {"ka", "lo", "mi", "ne", "ru", "sa", "to"};
    std::string word;
    // The number of syllables, one to four, is fixed before n shrinks. For n = 10 there are three:
    // 10 / 3 = 3 gives "ne", 3 / 2 = 1 gives "lo" and 1 / 1 = 1 gives "lo", so "nelolo".
    for (int part = n % 4 + 1; part > 0; --part) {
        word += syllables[(n / part) % 7];
        n /= 3;
    }
    return word;
}

std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // Needed only for text that doesn't end in a blank; two blanks in a row give an empty word.
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

std::string reversed(const std::string& word)
{
    std::string out;
    // The index is unsigned, so it counts from size() down to 1 and reads one place lower; a test
    // for i >= 0 would never fail.
    for (std::size_t i = word.size(); i > 0; --i) {
        out += word[i - 1];
    }
    return out;
}

}  // namespace

int main()
{
    std::string text;
    for (int i = 0; i < wordCount; ++i) {
        text += wordFor(i * 7 + 3);
        text += ' ';
    }
    const std::vector<std::string> words = split(text);
    std::string longest;
    std::string joined;
    for (const std::string& word : words) {
        // Among words of equal length the first one stays.
        if (word.size() > longest.size()) {
            longest = word;
        }
        joined += reversed(word);
        joined += '-';
    }
    std::printf("%zu words, the longest %s, joined %zu bytes\n", words.size(), longest.c_str(),
                joined.size());
    return 0;
}
