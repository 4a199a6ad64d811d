// Range-for over arrays, vectors, strings and braced lists, by value and by reference; auto.
#include <iostream>
#include <string>
#include <vector>

// Walks small fixed sequences by value and by reference, then shows which types auto deduces; the
// names capitalised near the top are read again in the last loop.
int main()
{
    int numbers[] = {1, 2, 3, 4, 5};
    for (int n : numbers) {
        n *= 100;  // a copy: the array does not change
    }
    for (int& n : numbers) {
        // The reference writes through to the array, so the next loop prints 2 4 6 8 10.
        n *= 2;
    }
    for (const int n : numbers) {
        std::cout << n << ' ';
    }
    std::cout << '\n';

    std::vector<std::string> names = {"ada", "alan", "grace"};
    for (auto& name : names) {
        // Needs a non-empty name that starts with a lowercase letter: 'a' - 'a' + 'A' gives 'A',
        // so "ada" becomes "Ada".
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    }
    for (const auto& name : names) {
        std::cout << name << ' ';
    }
    std::cout << '\n';

    int vowels = 0;
    // The loop keeps the temporary string alive until it ends.
    for (char c : std::string("range-based for loops")) {
        switch (c) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
            ++vowels;
            break;
        default:
            break;
        }
    }
    std::cout << vowels << " vowels\n";
    for (auto x : {2.5, 3.5, 4.5}) {
        std::cout << x * 2 << ' ';
    }
    std::cout << '\n';

    auto count = 10;    // int
    auto ratio = 0.75;  // double
    auto letter = 'q';  // char
    auto text = std::string("auto");
    decltype(count) another = count * 2;
    std::cout << count << ' ' << ratio << ' ' << letter << ' ' << text << ' ' << another << '\n';
    std::vector<std::vector<int>> grid = {{1, 2}, {3, 4, 5}, {}};
    for (const auto& row : grid) {
        std::cout << '[';
        for (auto value : row) {
            std::cout << ' ' << value;
        }
        std::cout << " ]";
    }
    std::cout << '\n';
    // The initialiser before the range, allowed since C++20, limits i to this loop.
    for (int i = 0; const auto& name : names) {
        std::cout << i++ << ':' << name << ' ';
    }
    std::cout << '\n';
    return 0;
}
