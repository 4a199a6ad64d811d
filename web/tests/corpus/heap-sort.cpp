// Heap sort by hand: sift down into a max-heap, then move the largest to the end one by one.
#include <cstdio>
#include <random>
#include <vector>

// Sorts in place in two phases, first building a max-heap and then shrinking it from the end. Both
// phases count into this one variable, so main resets it before the second sort.
long long swaps = 0;

// Both subtrees of start must already be heaps; end is exclusive.
void siftDown(std::vector<int>& a, std::size_t start, std::size_t end)
{
    std::size_t root = start;
    while (2 * root + 1 < end) {
        std::size_t child = 2 * root + 1;
        // Picks the larger child, which may stand above the other.
        if (child + 1 < end && a[child] < a[child + 1]) {
            ++child;
        }
        if (a[root] >= a[child]) {
            return;
        }
        std::swap(a[root], a[child]);
        ++swaps;
        root = child;
    }
}

void heapSort(std::vector<int>& a)
{
    // Begins at the last node with a child, index 4 for ten elements. Decrementing inside the test
    // lets the unsigned index reach 0 safely.
    for (std::size_t start = a.size() / 2; start-- > 0;) {
        siftDown(a, start, a.size());
    }
    for (std::size_t end = a.size(); end > 1; --end) {
        std::swap(a[0], a[end - 1]);
        ++swaps;
        siftDown(a, 0, end - 1);
    }
}

int main()
{
    std::vector<int> small = {9, 4, 7, 1, 8, 2, 6, 3, 5, 0};
    heapSort(small);
    for (int n : small) {
        std::printf("%d ", n);
    }
    std::printf("in %lld swaps\n", swaps);
    std::mt19937 generator(4242);
    std::vector<int> big(500000);
    for (int& n : big) {
        n = static_cast<int>(generator() % 100000);
    }
    swaps = 0;
    heapSort(big);
    bool sorted = true;
    for (std::size_t i = 1; i < big.size(); ++i) {
        sorted = sorted && big[i - 1] <= big[i];
    }
    std::printf("%zu numbers %s, %lld swaps, median %d\n", big.size(),
                sorted ? "sorted" : "NOT sorted", swaps, big[big.size() / 2]);
    return 0;
}
