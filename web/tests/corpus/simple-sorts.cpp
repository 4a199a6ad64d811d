// Bubble, selection and insertion sort on the same numbers, counting comparisons and moves.
#include <cstdio>

// Sorts the same twelve numbers three ways in one array, which is refilled from start, with the
// counters reset, before each later sort. Each sort prints its result with the comparisons and
// moves it took. A move is a write to the array or to the held value in a swap, so a swap counts
// as three.
const int count = 12;

void print(const char* name, const int* a, int comparisons, int moves)
{
    std::printf("%-10s", name);
    for (int i = 0; i < count; ++i) {
        std::printf(" %2d", a[i]);
    }
    std::printf("  (%d comparisons, %d moves)\n", comparisons, moves);
}

int main()
{
    const int start[count] = {29, 10, 14, 37, 13, 5, 88, 61, 3, 42, 17, 50};
    int a[count];

    for (int i = 0; i < count; ++i) {
        a[i] = start[i];
    }
    int comparisons = 0;
    int moves = 0;
    for (int pass = 0; pass < count - 1; ++pass) {
        bool swapped = false;
        // After each pass the largest remaining value is at the end, so the range shrinks by one.
        for (int i = 0; i < count - 1 - pass; ++i) {
            ++comparisons;
            if (a[i] > a[i + 1]) {
                int held = a[i];
                a[i] = a[i + 1];
                a[i + 1] = held;
                moves += 3;
                swapped = true;
            }
        }
        // A pass without a swap proves the array sorted.
        if (!swapped) {
            break;
        }
    }
    print("bubble", a, comparisons, moves);

    for (int i = 0; i < count; ++i) {
        a[i] = start[i];
    }
    comparisons = 0;
    moves = 0;
    for (int i = 0; i < count - 1; ++i) {
        int smallest = i;
        // The scan never stops early, so the total is always 12 * 11 / 2 = 66 comparisons.
        for (int j = i + 1; j < count; ++j) {
            ++comparisons;
            if (a[j] < a[smallest]) {
                smallest = j;
            }
        }
        if (smallest != i) {
            int held = a[i];
            a[i] = a[smallest];
            a[smallest] = held;
            moves += 3;
        }
    }
    print("selection", a, comparisons, moves);

    for (int i = 0; i < count; ++i) {
        a[i] = start[i];
    }
    comparisons = 0;
    moves = 0;
    for (int i = 1; i < count; ++i) {
        int held = a[i];
        int j = i - 1;
        while (j >= 0) {
            ++comparisons;
            // Stopping at an equal value keeps equal elements in their order.
            if (a[j] <= held) {
                break;
            }
            a[j + 1] = a[j];
            ++moves;
            --j;
        }
        // j is now one left of the gap, or -1 if held is the smallest so far: 10 moves past 29
        // into a[0].
        a[j + 1] = held;
        ++moves;
    }
    print("insertion", a, comparisons, moves);
    return 0;
}
