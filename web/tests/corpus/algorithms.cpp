// <algorithm> and <numeric>: sort, find, count, accumulate, max_element, unique, reverse and more.
#include <algorithm>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

// Runs standard algorithms over one small vector and prints each result on a labelled line. The
// source vector v stays unchanged until near the end, so sorting, deduplicating and reversing work
// on a copy. The later steps depend on order: the rotated numbers and the running sums both feed
// the closing inner product.
void print(const std::string& label, const std::vector<int>& v)
{
    std::cout << label << ':';
    for (int x : v) {
        std::cout << ' ' << x;
    }
    std::cout << '\n';
}

int main()
{
    std::vector<int> v = {4, 1, 7, 3, 7, 9, 1, 4, 4, 8};
    print("start", v);
    // The third argument is the starting value and fixes the type of the result. A product has to
    // start from 1: 4 * 1 * 7 * 3 = 84.
    std::cout << "sum " << std::accumulate(v.begin(), v.end(), 0) << ", product of the first 4 "
              << std::accumulate(v.begin(), v.begin() + 4, 1, [](int a, int b) { return a * b; })
              << '\n';
    std::cout << "count of 4: " << std::count(v.begin(), v.end(), 4) << ", count above 5: "
              << std::count_if(v.begin(), v.end(), [](int x) { return x > 5; }) << '\n';
    // Both searches return iterators, so subtracting begin() gives the index. On ties the first
    // one wins: the smallest value, 1, is reported at index 1, not 6.
    auto largest = std::max_element(v.begin(), v.end());
    auto smallest = std::min_element(v.begin(), v.end());
    std::cout << "largest " << *largest << " at " << largest - v.begin() << ", smallest "
              << *smallest << " at " << smallest - v.begin() << '\n';
    auto seven = std::find(v.begin(), v.end(), 7);
    std::cout << "the first 7 is at " << seven - v.begin() << "; 5 is "
              << (std::find(v.begin(), v.end(), 5) == v.end() ? "missing" : "there") << '\n';
    auto firstEven = std::find_if(v.begin(), v.end(), [](int x) { return x % 2 == 0; });
    std::cout << "the first even number: " << *firstEven << '\n';

    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    print("sorted", sorted);
    // unique only drops neighbouring duplicates, so the vector must be sorted first. It moves the
    // kept values forward and returns their new end; erase then cuts off the leftovers, leaving 1
    // 3 4 7 8 9.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    print("unique", sorted);
    // binary_search needs ascending order, so it has to run before the reversal below.
    std::cout << std::boolalpha
              << "binary_search 8: " << std::binary_search(sorted.begin(), sorted.end(), 8) << '\n';
    std::reverse(sorted.begin(), sorted.end());
    print("reversed", sorted);
    // transform writes through a plain iterator and doesn't grow the target, so the vector is
    // created at full size.
    std::vector<int> doubled(v.size());
    std::transform(v.begin(), v.end(), doubled.begin(), [](int x) { return x * 2; });
    print("doubled", doubled);
    std::vector<int> numbers(8);
    std::iota(numbers.begin(), numbers.end(), 1);
    print("iota", numbers);
    std::vector<int> running(numbers.size());
    std::partial_sum(numbers.begin(), numbers.end(), running.begin());
    print("running sums", running);
    // The element at the middle iterator becomes the first, giving 4 5 6 7 8 1 2 3.
    std::rotate(numbers.begin(), numbers.begin() + 3, numbers.end());
    print("rotated by 3", numbers);
    std::cout << "all positive: " << std::all_of(v.begin(), v.end(), [](int x) { return x > 0; })
              << ", any above 8: " << std::any_of(v.begin(), v.end(), [](int x) { return x > 8; })
              << ", none zero: " << std::none_of(v.begin(), v.end(), [](int x) { return x == 0; })
              << '\n';
    std::vector<int> evens;
    // back_inserter appends each match, so the target can start empty.
    std::copy_if(v.begin(), v.end(), std::back_inserter(evens), [](int x) { return x % 2 == 0; });
    print("the even ones", evens);
    // remove shifts the kept values forward without changing the size; erase does the shrinking.
    v.erase(std::remove(v.begin(), v.end(), 4), v.end());
    print("without 4", v);
    std::cout << "min(3, 8) " << std::min(3, 8) << ", max of a list " << std::max({5, 2, 11, 7})
              << ", clamp(15, 0, 10) " << std::clamp(15, 0, 10) << '\n';
    // 4 * 1 + 5 * 3 + 6 * 6 = 55.
    std::cout << "inner product of the rotated numbers and the running sums, first 3: "
              << std::inner_product(numbers.begin(), numbers.begin() + 3, running.begin(), 0)
              << '\n';
    return 0;
}
