// An array of structs read from input, sorted by name with an insertion sort, and totalled.
#include <cstdio>
#include <cstring>

// Reads up to 50 records into a fixed array, sorts them by name and prints a table with a grand
// total. Reading stops at the first record that doesn't convert completely, and count then bounds
// the later loops.
struct Item {
    char name[20];
    int quantity;
    double price;
};

int main()
{
    Item items[50];
    int count = 0;
    // The capacity test comes first, so no read goes past the array. The width 19 leaves room for
    // the ending zero.
    while (count < 50 && std::scanf("%19s %d %lf", items[count].name, &items[count].quantity,
                                    &items[count].price) == 3) {
        ++count;
    }
    for (int i = 1; i < count; ++i) {
        Item held = items[i];
        int j = i - 1;
        // The strict comparison keeps items with equal names in input order.
        while (j >= 0 && std::strcmp(items[j].name, held.name) > 0) {
            items[j + 1] = items[j];
            --j;
        }
        items[j + 1] = held;
    }
    double total = 0;
    std::printf("%-12s %8s %8s %10s\n", "item", "quantity", "price", "value");
    for (int i = 0; i < count; ++i) {
        double value = items[i].quantity * items[i].price;
        total += value;
        std::printf("%-12s %8d %8.2f %10.2f\n", items[i].name, items[i].quantity, items[i].price,
                    value);
    }
    std::printf("%d items, worth %.2f in all\n", count, total);
    return 0;
}
