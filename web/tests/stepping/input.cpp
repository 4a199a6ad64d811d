// A program that reads its input in several ways: numbers with scanf,
// characters with getchar, and a line with fgets; what it reads is what
// a plain run reads.
#include <cstdio>
#include <cstring>

int main()
{
    int count = 0;
    if (std::scanf("%d", &count) != 1) {
        return 1;
    }
    long sum = 0;
    for (int i = 0; i < count; ++i) {
        int value = 0;
        if (std::scanf("%d", &value) == 1)
            sum += value;
    }
    int c = std::getchar();
    while (c == '\n' || c == ' ')
        c = std::getchar();
    char line[64] = {};
    line[0] = static_cast<char>(c);
    if (std::fgets(line + 1, sizeof line - 1, stdin) != nullptr) {
        line[std::strcspn(line, "\n")] = '\0';
    }
    std::printf("%ld [%s]\n", sum, line);
    return 0;
}
