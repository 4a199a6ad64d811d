// The towers of Hanoi, solved by recursion: the moves for four discs, and the count for more.
#include <iostream>

int moves = 0;

void hanoi(int discs, char from, char to, char spare, bool show)
{
    if (discs == 0) {
        return;
    }
    hanoi(discs - 1, from, spare, to, show);
    ++moves;
    if (show) {
        std::cout << "move disc " << discs << " from " << from << " to " << to << '\n';
    }
    hanoi(discs - 1, spare, to, from, show);
}

int main()
{
    hanoi(4, 'A', 'C', 'B', true);
    std::cout << moves << " moves for 4 discs\n";
    for (int discs = 10; discs <= 20; discs += 5) {
        moves = 0;
        hanoi(discs, 'A', 'C', 'B', false);
        std::cout << moves << " moves for " << discs << " discs, 2^n - 1 = " << (1 << discs) - 1
                  << '\n';
    }
    return 0;
}
