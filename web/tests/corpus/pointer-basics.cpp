// Pointers: address and dereference, arithmetic over an array, differences, a pointer to a pointer.
#include <cstdio>

// Works through pointers in small steps, from changing one variable to walking arrays and a
// matrix. p keeps pointing at value throughout, so the later write through pp changes value as
// well.
int main()
{
    int value = 10;
    int* p = &value;
    *p += 5;
    std::printf("value = %d, *p = %d, p points at value: %s\n", value, *p,
                p == &value ? "yes" : "no");

    int numbers[] = {3, 1, 4, 1, 5, 9, 2, 6};
    int* first = numbers;
    // One past the last element: it may be compared with but not read, and the 8 must match the
    // array's length.
    int* last = numbers + 8;
    std::printf("walking the array:");
    for (int* q = first; q != last; ++q) {
        std::printf(" %d", *q);
    }
    std::printf("\n");
    // Indexing is defined as adding and dereferencing, so the order does not matter and all three
    // give 9.
    std::printf("*(numbers + 5) = %d, numbers[5] = %d, 5[numbers] = %d\n", *(numbers + 5),
                numbers[5], 5 [numbers]);
    int* biggest = first;
    for (int* q = first + 1; q < last; ++q) {
        // The strict comparison keeps the first of equal maxima; here 9 is found at index 5.
        if (*q > *biggest) {
            biggest = q;
        }
    }
    std::printf("the largest, %d, is %td places from the start\n", *biggest, biggest - first);

    int** pp = &p;
    **pp = 42;
    std::printf("through a pointer to a pointer: value = %d\n", value);

    int* nothing = nullptr;
    if (nothing == nullptr) {
        std::printf("a null pointer points at nothing\n");
    }
    // const forbids writing through this pointer, though numbers itself can change. Indexes count
    // from element 2, so -1 reads numbers[1].
    const int* readOnly = &numbers[2];
    std::printf("readOnly[0] = %d, readOnly[1] = %d, readOnly[-1] = %d\n", readOnly[0], readOnly[1],
                readOnly[-1]);
    int matrix[2][3] = {{1, 2, 3}, {4, 5, 6}};
    int sum = 0;
    // row points at a whole array of three ints, so ++row moves on by three; *row then gives the
    // first cell of that row.
    for (int(*row)[3] = matrix; row != matrix + 2; ++row) {
        for (int* cell = *row; cell != *row + 3; ++cell) {
            sum += *cell;
        }
    }
    std::printf("the 2 by 3 matrix, walked by a pointer to each row, sums to %d\n", sum);
    return 0;
}
