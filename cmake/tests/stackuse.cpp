// A program that uses its stack as a learner's program may: with the
// argument "array", it fills a local array of 200 KB and prints the sum of
// its bytes; with "overflow", a function calls itself far deeper than any
// stack reaches, each call keeping 64 KB on the stack; with "recursion",
// the same with little on the stack in each call.
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t arrayBytes = 200 * 1000;
constexpr std::size_t blockBytes = 64 * 1024;
constexpr long deepest = 1000L * 1000 * 1000;
constexpr int byteRange = 251;

long sumOfLocalArray()
{
    std::array<unsigned char, arrayBytes> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<unsigned char>(i % byteRange);
    }
    long sum = 0;
    for (const unsigned char byte : bytes) {
        sum += byte;
    }
    return sum;
}

long deeper(long depth)
{
    // An element that only the depth tells: the whole block is kept.
    std::array<volatile char, blockBytes> block{};
    const std::size_t at = static_cast<std::size_t>(depth) % blockBytes;
    block[at] = 1;
    if (depth == deepest) {
        return block[at];
    }
    return deeper(depth + 1) + block[at];
}

long recursion(long depth)
{
    volatile long kept = depth;
    if (depth == deepest) {
        return kept;
    }
    return recursion(depth + 1) + kept;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "array") == 0) {
        std::printf("sum: %ld\n", sumOfLocalArray());
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "overflow") == 0) {
        std::printf("deeper: %ld\n", deeper(0));
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "recursion") == 0) {
        std::printf("recursion: %ld\n", recursion(0));
        return 0;
    }
    std::fputs("usage: stackuse array|overflow|recursion\n", stderr);
    return 2;
}
