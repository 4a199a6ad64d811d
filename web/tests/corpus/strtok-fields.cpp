// Splits lines of comma-separated fields with strtok and converts the numbers with atoi and strtod.
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Reads comma-separated lines of name, count and price from standard input, prints each line's
// cost and adds it to a total, then splits a fixed sentence into words.
int main()
{
    char line[256];
    int lineNumber = 0;
    double total = 0;
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        ++lineNumber;
        // strcspn gives the end of the string when there is no line break, so an unterminated last
        // line works too.
        line[std::strcspn(line, "\r\n")] = '\0';
        char* name = std::strtok(line, ",");
        char* count = std::strtok(nullptr, ",");
        char* price = std::strtok(nullptr, ",");
        // strtok treats adjacent commas as one separator, so a,,3 yields two fields and is
        // rejected.
        if (name == nullptr || count == nullptr || price == nullptr) {
            std::printf("line %d: needs three fields\n", lineNumber);
            continue;
        }
        int n = std::atoi(count);
        double each = std::strtod(price, nullptr);
        total += n * each;
        std::printf("line %d: %-8s %3d x %6.2f = %8.2f\n", lineNumber, name, n, each, n * each);
    }
    std::printf("total %.2f\n", total);

    // An array, because strtok writes terminators into the text.
    char sentence[] = "  words   separated by\tspaces and\ttabs ";
    int words = 0;
    for (char* word = std::strtok(sentence, " \t"); word != nullptr;
         word = std::strtok(nullptr, " \t")) {
        std::printf("[%s]", word);
        ++words;
    }
    std::printf(" %d words\n", words);
    return 0;
}
