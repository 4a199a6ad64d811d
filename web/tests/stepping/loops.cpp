// Loops of every kind, with declarations in their headers and conditions,
// break and continue, an if with an init-statement, and a switch whose
// cases declare variables.
#include <cstdio>

int next(int n)
{
    return n > 1 ? n / 2 : 0;
}

int main()
{
    int total = 0;
    for (int i = 0, j = 10; i < j; ++i, --j)
        total += j - i;
    for (int k = 0;; ++k) {
        if (k % 2 == 0)
            continue;
        if (k > 7)
            break;
        total += k;
    }
    int n = 40;
    while (n > 0)
        n -= 7;
    while (int halved = next(total)) {
        total = halved;
    }
    do {
        ++n;
    } while (n < 3);
    do
        ++n;
    while (n < 5);
    if (int twice = n * 2; twice > 8) {
        total += twice;
    } else {
        total -= twice;
    }
    for (int round = 0; round < 3; ++round) {
        switch (round) {
        case 0:
            int declared;
            declared = 5;
            total += declared;
            break;
        case 1: {
            const int inBlock = 2;
            total *= inBlock;
            [[fallthrough]];
        }
        default:
            total += 1;
        }
    }
    std::printf("%d %d\n", total, n);
    return 0;
}
