// std::vector: braced lists, push_back, insert, erase, iterators, resize and a vector of vectors.
#include <iostream>
#include <vector>

// main takes vectors through growth, insertion, erasure, resizing and copying, with print showing
// the contents between steps. The steps on primes build on one another, so each position depends
// on the edits before it.
void print(const char* label, const std::vector<int>& v)
{
    std::cout << label << " (" << v.size() << "):";
    for (int x : v) {
        std::cout << ' ' << x;
    }
    std::cout << '\n';
}

int main()
{
    std::vector<int> primes{2, 3, 5};
    primes.push_back(7);
    primes.push_back(11);
    print("primes", primes);
    std::vector<int> tens(4, 10);
    print("four tens", tens);
    std::vector<int> empty;
    std::cout << "empty: " << std::boolalpha << empty.empty() << '\n';

    primes.insert(primes.begin(), 1);
    // begin() is taken afresh because an insertion can invalidate earlier iterators. 1 2 3 5 7 11
    // gains its 4 before the 5.
    primes.insert(primes.begin() + 3, 4);
    print("after inserts", primes);
    primes.erase(primes.begin());
    primes.erase(primes.begin() + 2);
    print("after erases", primes);
    for (auto it = primes.begin(); it != primes.end();) {
        if (*it % 2 == 0) {
            // erase returns the position after the removed element; advancing as well would skip
            // one.
            it = primes.erase(it);
        } else {
            ++it;
        }
    }
    print("odd ones", primes);
    std::cout << "front " << primes.front() << ", back " << primes.back() << ", at(1) "
              << primes.at(1) << '\n';
    primes.pop_back();
    // 3 5 7 remain after pop_back, so three -1s are appended.
    primes.resize(6, -1);
    print("resized to 6", primes);
    primes.clear();
    std::cout << "cleared: " << primes.size() << '\n';

    std::vector<std::vector<int>> triangle;
    for (int row = 0; row < 5; ++row) {
        // Parentheses give row + 1 copies of row; braces would list two elements.
        triangle.push_back(std::vector<int>(static_cast<std::size_t>(row + 1), row));
    }
    for (const auto& row : triangle) {
        print("row", row);
    }
    std::vector<int> copy = tens;
    copy[0] = 99;
    std::cout << "copies are separate: " << tens[0] << ' ' << copy[0]
              << ", equal: " << (copy == tens) << '\n';
    std::vector<int> squares;
    // reserve sets aside capacity but leaves the size at 0, so push_back still starts at index 0.
    squares.reserve(100);
    for (int i = 0; i < 100; ++i) {
        squares.push_back(i * i);
    }
    long long sum = 0;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        sum += squares[i];
    }
    std::cout << "sum of 100 squares: " << sum << '\n';
    return 0;
}
