/* Floor: the least work the entry loop can do. It reads the input in
 * blocks, parses each block's digits in one tight loop over its bytes, with
 * no checks beyond the sentinel and the bounds, and writes the prompts in
 * blocks. A number cut by the end of a block is moved to the front and read
 * whole with the next block. */
#include <string.h>
#include <unistd.h>

static const char prompt[] =
    "\nEnter salesperson no, product no, total cash earned (enter -13 to exit):\n";

enum { blockSize = 1 << 16 };

static char in[2 * blockSize];
static char out[blockSize];
static size_t outEnd;

static void flushOut(void)
{
    size_t done = 0;
    while (done < outEnd) {
        ssize_t n = write(1, out + done, outEnd - done);
        if (n <= 0) {
            break;
        }
        done += (size_t)n;
    }
    outEnd = 0;
}

static void writePrompt(void)
{
    if (outEnd + sizeof prompt > sizeof out) {
        flushOut();
    }
    memcpy(out + outEnd, prompt, sizeof prompt - 1);
    outEnd += sizeof prompt - 1;
}

static int isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

int main(void)
{
    unsigned long sales[4][5] = {{0}};
    long field[3];
    int fields = 0;  /* of the entry being read */
    size_t kept = 0; /* bytes of a cut number at the front of `in` */

    writePrompt();
    for (;;) {
        flushOut();
        ssize_t got = read(0, in + kept, blockSize);
        if (got <= 0) {
            break;
        }
        size_t size = kept + (size_t)got;
        /* Parse up to the last white space; what follows may be a number cut
         * short, unless this is the last block. */
        size_t limit = size;
        while (limit > 0 && !isSpace(in[limit - 1])) {
            --limit;
        }
        const char* p = in;
        const char* const end = in + limit;
        for (;;) {
            while (p < end && isSpace(*p)) {
                ++p;
            }
            if (p == end) {
                break;
            }
            int negative = *p == '-';
            p += negative;
            long v = 0;
            while (*p >= '0' && *p <= '9') {
                v = v * 10 + (*p - '0');
                ++p;
            }
            field[fields++] = negative ? -v : v;
            if (fields < 3) {
                continue;
            }
            fields = 0;
            if (field[0] == -13 || field[1] == -13 || field[2] == -13) {
                flushOut();
                return sales[0][0] == 12345 ? 1 : 0; /* keeps the table from being optimised away */
            }
            if (field[0] >= 1 && field[0] <= 4 && field[1] >= 1 && field[1] <= 5 && field[2] >= 0) {
                sales[field[0] - 1][field[1] - 1] += (unsigned long)field[2];
            }
            writePrompt();
        }
        kept = size - limit;
        memmove(in, in + limit, kept);
    }
    flushOut();
    return 0;
}
