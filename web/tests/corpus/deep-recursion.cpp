// Recursion tens of thousands of calls deep, as a flood fill of a large open area makes it.
#include <cstdio>
#include <vector>

const int size = 200;
std::vector<std::vector<char>> grid(size, std::vector<char>(size, '.'));
int deepest = 0;

int fill(int r, int c, int depth)
{
    if (r < 0 || r >= size || c < 0 || c >= size ||
        grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != '.') {
        return 0;
    }
    grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = '#';
    deepest = depth > deepest ? depth : deepest;
    return 1 + fill(r, c + 1, depth + 1) + fill(r + 1, c, depth + 1) + fill(r, c - 1, depth + 1) +
           fill(r - 1, c, depth + 1);
}

struct Node {
    int value;
    Node* next;
};

int length(const Node* list)
{
    return list == nullptr ? 0 : 1 + length(list->next);
}

int main()
{
    for (int r = 30; r < 170; ++r) {
        grid[static_cast<std::size_t>(r)][100] = 'x';  // a wall down the middle, open at the ends
    }
    int filled = fill(0, 0, 1);
    std::printf("%d cells filled, %d calls deep at the deepest\n", filled, deepest);
    Node* list = nullptr;
    for (int i = 0; i < 50000; ++i) {
        list = new Node{i, list};
    }
    std::printf("a list of %d nodes, counted by recursion\n", length(list));
    while (list != nullptr) {
        Node* next = list->next;
        delete list;
        list = next;
    }
    return 0;
}
