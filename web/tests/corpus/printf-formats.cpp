// printf's conversions: widths, precision, signs, hexadecimal, characters and strings.
#include <cstdio>

// Prints the same few values under different conversions, with brackets that make the padding
// visible.
int main()
{
    int count = 42;
    double price = 3.14159;
    const char* word = "text";
    std::printf("[%d] [%5d] [%-5d] [%05d] [%+d]\n", count, count, count, count, count);
    std::printf("[%f] [%.2f] [%8.3f] [%-8.1f] [%e]\n", price, price, price, price, price);
    // The # flag adds the prefix: 0xff for hexadecimal and 010 for octal.
    std::printf("[%x] [%X] [%#x] [%o] [%#o]\n", 255, 255, 255, 8, 8);
    // A precision on %s limits the characters taken, so %.2s prints "te".
    std::printf("[%c] [%s] [%10s] [%-10s] [%.2s]\n", 'Z', word, word, word, word);
    std::printf("[%u] [%lld] [%%] [%5.1f%%]\n", 4000000000u, -9000000000000LL, 12.345);
    // printf returns the number of characters written; nine letters, spaces and signs plus the
    // newline make 10.
    int written = std::printf("%s\n", "how long?");
    std::printf("that line had %d characters\n", written);
    return 0;
}
