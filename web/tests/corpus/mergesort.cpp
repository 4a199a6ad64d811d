// Merge sort by recursion on a std::vector, counting the inversions of the input as it merges.
#include <iostream>
#include <random>
#include <vector>

// Sorts by splitting a range in half, sorting both halves and merging them through a buffer, while
// a global counter collects how many pairs were out of order. The counter only grows, so it has to
// be cleared between sorts.
long long inversions = 0;

void mergeSort(std::vector<int>& a, std::vector<int>& buffer, std::size_t low, std::size_t high)
{
    if (high - low < 2) {
        return;
    }
    std::size_t middle = low + (high - low) / 2;
    mergeSort(a, buffer, low, middle);
    mergeSort(a, buffer, middle, high);
    std::size_t i = low;
    std::size_t j = middle;
    std::size_t k = low;
    while (i < middle && j < high) {
        // On equal values the left one goes first, which keeps the sort stable and does not count
        // the pair.
        if (a[j] < a[i]) {
            // The left half is sorted, so a[j] is smaller than everything from i to middle.
            // Merging 27 38 43 with 3 9 10 82, taking 3 adds 3 inversions.
            inversions += static_cast<long long>(middle - i);
            buffer[k++] = a[j++];
        } else {
            buffer[k++] = a[i++];
        }
    }
    while (i < middle) {
        buffer[k++] = a[i++];
    }
    while (j < high) {
        buffer[k++] = a[j++];
    }
    // The caller's merge reads from a, so the result must be copied back.
    for (k = low; k < high; ++k) {
        a[k] = buffer[k];
    }
}

void sort(std::vector<int>& a)
{
    std::vector<int> buffer(a.size());
    mergeSort(a, buffer, 0, a.size());
}

int main()
{
    std::vector<int> words = {38, 27, 43, 3, 9, 82, 10};
    sort(words);
    for (int n : words) {
        std::cout << n << ' ';
    }
    std::cout << "\n" << inversions << " inversions\n";

    inversions = 0;
    std::mt19937 generator(2024);
    std::vector<int> many(300000);
    for (int& n : many) {
        n = static_cast<int>(generator() >> 12);
    }
    sort(many);
    bool ordered = true;
    for (std::size_t i = 1; i < many.size(); ++i) {
        if (many[i - 1] > many[i]) {
            ordered = false;
        }
    }
    std::cout << many.size() << " numbers " << (ordered ? "in order" : "NOT in order") << ", "
              << inversions << " inversions, first " << many.front() << ", last " << many.back()
              << '\n';
    return 0;
}
