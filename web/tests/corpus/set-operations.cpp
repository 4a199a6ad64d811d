// std::set: distinct values in order, lookup, lower_bound, union, intersection and difference.
#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

// Builds a set from a list with repeats, then derives the intersection, union and difference with
// a second set. The standard algorithms used for this rely on both inputs being sorted, which a
// std::set guarantees. The later steps look up bounds, erase a value, reverse the order of a set,
// and count distinct letters.
void print(const std::string& label, const std::set<int>& s)
{
    std::cout << label << " {";
    for (auto it = s.begin(); it != s.end(); ++it) {
        std::cout << (it == s.begin() ? "" : ", ") << *it;
    }
    std::cout << "}\n";
}

int main()
{
    std::set<int> a;
    for (int n : {5, 1, 9, 3, 5, 7, 1, 9}) {
        // insert returns an iterator to the element with that value, new or old, and whether it
        // was added; here the second 5, 1 and 9 are refused.
        auto [where, inserted] = a.insert(n);
        if (!inserted) {
            std::cout << *where << " is already there\n";
        }
    }
    print("a", a);
    std::set<int> b = {3, 4, 5, 6};
    print("b", b);
    std::set<int> both;
    // The inserter calls insert on the target, since a set's elements cannot be overwritten
    // through its iterators.
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(),
                          std::inserter(both, both.begin()));
    print("a and b", both);
    std::set<int> either;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::inserter(either, either.begin()));
    print("a or b", either);
    std::set<int> onlyA;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(),
                        std::inserter(onlyA, onlyA.begin()));
    print("a but not b", onlyA);
    std::cout << std::boolalpha << "a contains 7: " << (a.count(7) == 1)
              << ", contains 8: " << (a.find(8) != a.end()) << '\n';
    // Dereferencing is valid only because such elements exist: 5 is the first not below 4, and 7
    // the first above 5.
    std::cout << "the first in a from 4 on: " << *a.lower_bound(4)
              << ", the first above 5: " << *a.upper_bound(5) << '\n';
    a.erase(5);
    print("a without 5", a);
    std::set<std::string, std::greater<>> words = {"pear", "apple", "fig", "apple"};
    std::cout << "words, descending:";
    for (const std::string& w : words) {
        std::cout << ' ' << w;
    }
    std::cout << '\n';
    std::string sentence = "the quick brown fox jumps over the lazy dog";
    std::set<char> letters(sentence.begin(), sentence.end());
    letters.erase(' ');
    std::cout << letters.size() << " different letters\n";
    return 0;
}
