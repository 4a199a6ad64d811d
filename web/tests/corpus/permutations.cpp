// All the orderings of a word's letters, by recursion that swaps each letter to the front in turn.
#include <iostream>
#include <string>
#include <utility>

int count = 0;

void permute(std::string& letters, std::size_t first)
{
    if (first == letters.size()) {
        ++count;
        std::cout << letters << (count % 8 == 0 ? '\n' : ' ');
        return;
    }
    for (std::size_t i = first; i < letters.size(); ++i) {
        std::swap(letters[first], letters[i]);
        permute(letters, first + 1);
        std::swap(letters[first], letters[i]);
    }
}

// The same count without printing, for a longer word.
long long countPermutations(int n)
{
    return n <= 1 ? 1 : n * countPermutations(n - 1);
}

int main()
{
    std::string word = "abcd";
    permute(word, 0);
    std::cout << count << " orderings of " << word << '\n';
    std::cout << countPermutations(10) << " orderings of 10 letters\n";
    return 0;
}
