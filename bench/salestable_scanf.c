/* Yardstick: the sales entry loop in plain C, reading with scanf("%d %d %ld")
 * and writing with printf, as the program would be written without the
 * console library. Only the entry loop matters here: the report is printed
 * as simply as possible. */
#include <stdio.h>

int main(void)
{
    unsigned long sales[4][5] = {{0}};
    long entryCount = 0;
    int salesPersonNo = 0;
    int productNo = 0;
    long totalCash = 0;

    for (;;) {
        printf("\nEnter salesperson no, product no, total cash earned (enter -13 to exit):\n");
        if (scanf("%d %d %ld", &salesPersonNo, &productNo, &totalCash) != 3) {
            break;
        }
        if (salesPersonNo == -13 || productNo == -13 || totalCash == -13) {
            break;
        }
        if (salesPersonNo >= 1 && salesPersonNo <= 4 && productNo >= 1 && productNo <= 5 &&
            totalCash >= 0) {
            sales[salesPersonNo - 1][productNo - 1] += (unsigned long)totalCash;
            ++entryCount;
        } else {
            printf("\n\aInvalid data entry! Please check the boundaries...\n\n");
        }
    }
    if (entryCount > 0) {
        for (int i = 0; i < 5; ++i) {
            printf("\nProduct %d ($): %11lu%13lu%13lu%13lu", i + 1, sales[0][i], sales[1][i],
                   sales[2][i], sales[3][i]);
        }
        printf("\n");
    }
    return 0;
}
