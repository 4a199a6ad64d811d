/* Floor: the least work the entry loop can do. It reads the input in
 * blocks, parses the digits by hand with no checks beyond the sentinel and
 * the bounds, and writes the prompts in blocks. */
#include <string.h>
#include <unistd.h>

static const char prompt[] =
    "\nEnter salesperson no, product no, total cash earned (enter -13 to exit):\n";

static char in[1 << 16];
static size_t inStart, inEnd;
static char out[1 << 16];
static size_t outEnd;
static int ended;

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

static int next(void)
{
    if (inStart == inEnd) {
        if (ended) {
            return -1;
        }
        flushOut();
        ssize_t n = read(0, in, sizeof in);
        if (n <= 0) {
            ended = 1;
            return -1;
        }
        inStart = 0;
        inEnd = (size_t)n;
    }
    return (unsigned char)in[inStart++];
}

/* Reads one signed number; returns 0 at the end of input. */
static int number(long *value)
{
    int c = next();
    while (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
        c = next();
    }
    if (c < 0) {
        return 0;
    }
    int negative = c == '-';
    if (negative) {
        c = next();
    }
    long v = 0;
    while (c >= '0' && c <= '9') {
        v = v * 10 + (c - '0');
        c = next();
    }
    *value = negative ? -v : v;
    return 1;
}

int main(void)
{
    unsigned long sales[4][5] = {{0}};
    for (;;) {
        if (outEnd + sizeof prompt > sizeof out) {
            flushOut();
        }
        memcpy(out + outEnd, prompt, sizeof prompt - 1);
        outEnd += sizeof prompt - 1;
        long p, q, cash;
        if (!number(&p) || !number(&q) || !number(&cash) || p == -13 || q == -13 || cash == -13) {
            break;
        }
        if (p >= 1 && p <= 4 && q >= 1 && q <= 5 && cash >= 0) {
            sales[p - 1][q - 1] += (unsigned long)cash;
        }
    }
    flushOut();
    return sales[0][0] == 12345 ? 1 : 0; /* keeps the table from being optimised away */
}
