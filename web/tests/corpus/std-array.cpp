// std::array: a fixed-size array that knows its size, copies as a value, compares, and fills.
#include <array>
#include <iostream>
#include <string>

// Adds up an array of any length, because N is deduced from the argument; main uses it for arrays
// of 5 and 3 values. The rest shows that arrays copy, compare and nest like plain values.
template <std::size_t N>
int total(const std::array<int, N>& values)
{
    int sum = 0;
    for (int v : values) {
        sum += v;
    }
    return sum;
}

int main()
{
    std::array<int, 5> scores = {70, 85, 90, 60, 75};
    std::cout << scores.size() << " scores, total " << total(scores) << ", first " << scores.front()
              << ", last " << scores.back() << '\n';
    std::array<int, 5> copy = scores;
    copy[2] = 0;
    std::cout << "the copy's [2] is " << copy[2] << ", the original's " << scores[2] << '\n';
    // Comparison goes element by element: 70 and 85 match, then 0 is less than 90, so the copy is
    // less and not equal.
    std::cout << std::boolalpha << "equal: " << (copy == scores) << ", less: " << (copy < scores)
              << '\n';
    std::array<char, 4> letters{};
    letters.fill('z');
    // The array has no terminating zero, so the string is built from its two ends.
    std::cout << "filled: " << std::string(letters.begin(), letters.end()) << '\n';
    std::array<std::array<int, 3>, 3> grid{};
    for (std::size_t r = 0; r < grid.size(); ++r) {
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            // Numbers the cells row by row from 0 to 8.
            grid[r][c] = static_cast<int>(r * 3 + c);
        }
    }
    for (const auto& row : grid) {
        for (int v : row) {
            std::cout << v << ' ';
        }
        std::cout << '\n';
    }
    std::array<std::string, 3> names = {"x", "y", "z"};
    std::string joined;
    for (const std::string& name : names) {
        joined += name;
    }
    std::cout << joined << ", total of an array of 3: " << total(std::array<int, 3>{1, 2, 3})
              << '\n';
    return 0;
}
