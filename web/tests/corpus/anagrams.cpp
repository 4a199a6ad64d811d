// Words grouped with their anagrams under their sorted letters, in a std::map of vectors.
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

// Groups words by a key made of their own letters in sorted order, since anagrams share the same
// sorted letters. The map collects the words under each key, and a second loop prints the groups.
// The same test is then applied directly to one pair of words.
int main()
{
    const std::vector<std::string> words = {
        "listen", "silent", "enlist", "google", "inlets", "banana", "tinsel", "evil",
        "vile",   "live",   "veil",   "stone",  "tones",  "notes",  "onset",  "apple"};
    std::map<std::string, std::vector<std::string>> groups;
    for (const std::string& word : words) {
        std::string key = word;
        // Sorting a copy keeps the word itself intact: "evil" and "vile" both give "eilv".
        std::sort(key.begin(), key.end());
        // operator[] creates an empty vector the first time a key is seen.
        groups[key].push_back(word);
    }
    // The map iterates in key order, while the words in a group keep their input order.
    for (const auto& [key, group] : groups) {
        std::cout << key << ':';
        for (const std::string& word : group) {
            std::cout << ' ' << word;
        }
        std::cout << (group.size() > 1 ? "" : " (alone)") << '\n';
    }
    std::string a = "dormitory";
    std::string b = "dirtyroom";
    std::string sortedA = a;
    std::string sortedB = b;
    std::sort(sortedA.begin(), sortedA.end());
    std::sort(sortedB.begin(), sortedB.end());
    std::cout << a << " and " << b << (sortedA == sortedB ? " are" : " are not") << " anagrams\n";
    return 0;
}
