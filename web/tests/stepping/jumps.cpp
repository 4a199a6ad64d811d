// goto: forward past a declaration without an initialiser, and back to
// make a loop; labels with statements.
#include <cstdio>

int main()
{
    int tries = 0;
again:
    ++tries;
    if (tries < 3)
        goto again;
    goto skip;
    int skipped;
skip:
    skipped = tries * 2;
    std::printf("%d %d\n", tries, skipped);
    return 0;
}
