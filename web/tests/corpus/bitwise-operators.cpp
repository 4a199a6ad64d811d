// Bitwise operators and shifts on unsigned numbers, shown in binary with std::bitset.
#include <bitset>
#include <iostream>

// Shows the operators on two eight-bit patterns, then uses them to keep flags in one integer and
// to pick out powers of two. countBits adds up the lowest bit and shifts right; zeros come in from
// the left of an unsigned value, so its loop ends.
int countBits(unsigned int value)
{
    int count = 0;
    while (value != 0) {
        count += static_cast<int>(value & 1u);
        value >>= 1;
    }
    return count;
}

int main()
{
    unsigned int a = 0b1100'1010;
    unsigned int b = 0b0101'0110;
    std::cout << "a     = " << std::bitset<8>(a) << " (" << a << ")\n";
    std::cout << "b     = " << std::bitset<8>(b) << " (" << b << ")\n";
    std::cout << "a & b = " << std::bitset<8>(a & b) << '\n';
    std::cout << "a | b = " << std::bitset<8>(a | b) << '\n';
    std::cout << "a ^ b = " << std::bitset<8>(a ^ b) << '\n';
    // ~ flips every bit of the whole unsigned int, and the mask keeps the lowest eight.
    std::cout << "~a    = " << std::bitset<8>(~a & 0xFFu) << '\n';
    // 202 << 2 is 808, which needs ten bits.
    std::cout << "a << 2 = " << std::bitset<10>(a << 2) << '\n';
    std::cout << "a >> 3 = " << std::bitset<8>(a >> 3) << '\n';
    std::cout << "bits set in a: " << countBits(a) << ", in b: " << countBits(b) << '\n';

    unsigned int flags = 0;
    const unsigned int readable = 1u << 0;
    const unsigned int writable = 1u << 1;
    const unsigned int executable = 1u << 2;
    flags |= readable | executable;
    // The inner parentheses are needed because != binds tighter than &.
    std::cout << "readable: " << ((flags & readable) != 0)
              << ", writable: " << ((flags & writable) != 0)
              << ", executable: " << ((flags & executable) != 0) << '\n';
    // And with the inverted mask clears one bit, then xor toggles another: 101 becomes 001, then
    // 011.
    flags &= ~executable;
    flags ^= writable;
    std::cout << "flags now " << std::bitset<3>(flags) << '\n';
    std::cout << "powers of two up to 1000:";
    for (unsigned int n = 1; n <= 1000; ++n) {
        // n & (n - 1) removes the lowest set bit: 8 & 7 is 0, but 12 & 11 is 8.
        if ((n & (n - 1)) == 0) {
            std::cout << ' ' << n;
        }
    }
    std::cout << '\n';
    std::cout << "hex " << std::hex << 48879 << ", octal " << std::oct << 8 << std::dec << '\n';
    return 0;
}
