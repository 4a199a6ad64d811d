// Binary search in a sorted array by a loop and by recursion, and where a missing value would go.
#include <cstdio>

// Halves a sorted range until the target is found or the range is empty. searchLoop and
// searchRecursive use inclusive bounds and return an index or -1, while lowerBound gives the
// insertion point. All three need ascending input.
int searchLoop(const int* a, int n, int target)
{
    int low = 0;
    int high = n - 1;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        if (a[middle] == target) {
            return middle;
        }
        if (a[middle] < target) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return -1;
}

// Adds one to steps for each call, including the last one on an empty range, so the caller must
// set it to 0 first.
int searchRecursive(const int* a, int low, int high, int target, int& steps)
{
    ++steps;
    if (low > high) {
        return -1;
    }
    int middle = low + (high - low) / 2;
    if (a[middle] == target) {
        return middle;
    }
    return a[middle] < target ? searchRecursive(a, middle + 1, high, target, steps)
                              : searchRecursive(a, low, middle - 1, target, steps);
}

// The first index whose value is not less than the target.
int lowerBound(const int* a, int n, int target)
{
    int low = 0;
    // One past the end is a possible answer: for 50, larger than every value, the result is 15.
    int high = n;
    while (low < high) {
        int middle = (low + high) / 2;
        if (a[middle] < target) {
            low = middle + 1;
        } else {
            // middle itself may be the answer, so it stays within reach as the new end.
            high = middle;
        }
    }
    return low;
}

int main()
{
    const int values[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    const int n = sizeof values / sizeof values[0];
    const int targets[] = {2, 19, 47, 1, 20, 50};
    for (int target : targets) {
        int steps = 0;
        int found = searchRecursive(values, 0, n - 1, target, steps);
        std::printf("%2d: loop %2d, recursion %2d in %d steps, would go at %d\n", target,
                    searchLoop(values, n, target), found, steps, lowerBound(values, n, target));
    }
    // Being static keeps a million ints off the stack.
    static int squares[1000000];
    for (int i = 0; i < 1000000; ++i) {
        // These are the even numbers from 0 to 1999998 in ascending order, so odd targets miss.
        squares[i] = i * 2;
    }
    int found = 0;
    for (int target = 0; target < 2000000; ++target) {
        if (searchLoop(squares, 1000000, target) >= 0) {
            ++found;
        }
    }
    std::printf("%d of 2000000 numbers are even and below 2000000\n", found);
    return 0;
}
