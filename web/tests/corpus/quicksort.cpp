// Quicksort by recursion on numbers from a seeded std::mt19937, checked against std::sort.
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

// Sorts a vector in place by splitting it around a pivot and sorting each side, and counts the
// element comparisons made in partition. main fills a large vector from a fixed seed, sorts one
// copy with std::sort and the other with quicksort, and compares them. The count is printed before
// the small vector is sorted, so it covers only the large one.
long long comparisons = 0;

// Lomuto's partition around the last element: gives the pivot's place.
int partition(std::vector<int>& a, int low, int high)
{
    int pivot = a[static_cast<unsigned>(high)];
    int i = low;
    // Before each step, low to i - 1 holds values below the pivot and i to j - 1 holds the rest.
    // For 5 3 9 1 5 7 2 8 the pivot is 8, and the loop leaves 5 3 1 5 7 2 9 8 with i at 6.
    for (int j = low; j < high; ++j) {
        ++comparisons;
        if (a[static_cast<unsigned>(j)] < pivot) {
            std::swap(a[static_cast<unsigned>(i)], a[static_cast<unsigned>(j)]);
            ++i;
        }
    }
    // Swaps the pivot with the first value not below it, giving 5 3 1 5 7 2 8 9; the 8 is now in
    // its final place.
    std::swap(a[static_cast<unsigned>(i)], a[static_cast<unsigned>(high)]);
    return i;
}

// Both bounds are inclusive. The pivot is left out of both calls, so the ranges always shrink, and
// one with no or one element is already sorted. An empty vector arrives with high at -1 and
// returns at once.
void quicksort(std::vector<int>& a, int low, int high)
{
    if (low < high) {
        int p = partition(a, low, high);
        quicksort(a, low, p - 1);
        quicksort(a, p + 1, high);
    }
}

int main()
{
    std::mt19937 generator(12345);
    std::vector<int> numbers(200000);
    for (int& n : numbers) {
        // With only a million possible values, repeats are likely among 200000 numbers; they stay
        // on the right of an equal pivot.
        n = static_cast<int>(generator() % 1000000);
    }
    std::vector<int> expected = numbers;
    std::sort(expected.begin(), expected.end());
    quicksort(numbers, 0, static_cast<int>(numbers.size()) - 1);
    std::printf("sorted %zu numbers in %lld comparisons: %s\n", numbers.size(), comparisons,
                numbers == expected ? "same as std::sort" : "WRONG");
    std::printf("smallest:");
    for (int i = 0; i < 5; ++i) {
        std::printf(" %d", numbers[static_cast<unsigned>(i)]);
    }
    std::printf("\nlargest:");
    for (std::size_t i = numbers.size() - 5; i < numbers.size(); ++i) {
        std::printf(" %d", numbers[i]);
    }
    std::printf("\n");
    std::vector<int> small = {5, 3, 9, 1, 5, 7, 2, 8};
    quicksort(small, 0, static_cast<int>(small.size()) - 1);
    for (int n : small) {
        std::printf("%d ", n);
    }
    std::printf("\n");
    return 0;
}
