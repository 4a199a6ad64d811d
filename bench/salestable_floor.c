/* Floor: the least work the entry loop can do. It reads the input in
 * blocks and goes over each block once: a number is its sign and digits,
 * added up in a tight loop, and the one byte of white space after it (the
 * entries measured hold one between numbers) ends it. A NUL byte after the
 * block stops the digits at its end; what was read of a number cut there
 * carries over to the next block, so nothing is looked at twice. The entry
 * is checked only for the sentinel and the bounds, and the prompt is copied
 * once per entry into a block of output. */
#include <string.h>
#include <unistd.h>

static const char prompt[] =
    "\nEnter salesperson no, product no, total cash earned (enter -13 to exit):\n";

enum { blockSize = 1 << 16 };

static char in[blockSize + 1]; /* a block, and the NUL byte after it */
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

int main(void)
{
    unsigned long sales[4][5] = {{0}};
    long field[3];
    int fields = 0;   /* of the entry being read */
    long value = 0;   /* the digits of the number being read */
    int negative = 0; /* it began with a minus sign */

    writePrompt();
    for (;;) {
        flushOut();
        ssize_t got = read(0, in, blockSize);
        if (got <= 0) {
            break;
        }
        in[got] = '\0';
        const char* p = in;
        const char* const end = in + got;
        for (;;) {
            if (*p == '-') {
                negative = 1;
                ++p;
            }
            while (*p >= '0' && *p <= '9') {
                value = value * 10 + (*p - '0');
                ++p;
            }
            if (p == end) {
                break; /* the number may go on in the next block */
            }
            ++p; /* the white space that ends it */
            field[fields++] = negative ? -value : value;
            value = 0;
            negative = 0;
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
    }
    flushOut();
    return 0;
}
