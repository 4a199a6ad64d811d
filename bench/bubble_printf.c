/* Yardstick for start-up: prints what bubbleshrink prints, with printf. */
#include <stdio.h>

int main(void)
{
    /* Nothing is sorted here: `after` must hold the same ten values as `before`, in ascending
       order, so change the two tables together. */
    static const int before[] = {2, 6, 4, 8, 10, 12, 89, 68, 45, 37};
    static const int after[] = {2, 4, 6, 8, 10, 12, 37, 45, 68, 89};
    printf("\nData items in original order:\n");
    for (int i = 0; i < 10; ++i) {
        printf("%4d", before[i]);
    }
    printf("\n");
    /* A constant, not a count: 9 + 8 + ... + 1 for ten items. */
    printf("\n%d comparison(s) made...\n", 45);
    printf("\nData items in ascending order:\n");
    for (int i = 0; i < 10; ++i) {
        printf("%4d", after[i]);
    }
    printf("\n\n");
    return 0;
}
