// using namespace std with globals of its own named size, count and max, as many lessons write.
#include <cstdio>
#include <cstring>

using namespace std;

int size = 5;
int count = 0;

int max(int a, int b)
{
    ++count;
    return a > b ? a : b;
}

void fill(int* values, int n)
{
    for (int i = 0; i < n; ++i) {
        values[i] = (i * 7 + 3) % 10;
    }
}

int main()
{
    int values[10] = {};
    fill(values, size);
    int biggest = values[0];
    for (int i = 1; i < size; ++i) {
        biggest = max(biggest, values[i]);
    }
    printf("size %d, values:", size);
    for (int i = 0; i < size; ++i) {
        printf(" %d", values[i]);
    }
    printf("\nthe largest is %d, after %d calls of max\n", biggest, count);
    size = 10;
    fill(values, size);
    char text[32];
    strcpy(text, "size is now ");
    printf("%s%d, values[9] = %d\n", text, size, values[9]);
    return 0;
}
