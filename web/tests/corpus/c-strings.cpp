// C strings and <cstring>: strlen, strcpy, strcat, strcmp, strncpy, strchr, strstr, memset.
#include <cstdio>
#include <cstring>

// Works on null-terminated character arrays, with two hand-written helpers beside the library
// calls. myLength walks to the terminator and subtracts pointers, and upper changes the caller's
// array in place. main builds one greeting, searches it, then alters it and a copy.
std::size_t myLength(const char* s)
{
    const char* end = s;
    while (*end != '\0') {
        ++end;
    }
    return static_cast<std::size_t>(end - s);
}

void upper(char* s)
{
    for (; *s != '\0'; ++s) {
        if (*s >= 'a' && *s <= 'z') {
            *s = static_cast<char>(*s - 'a' + 'A');
        }
    }
}

int main()
{
    char greeting[64];
    std::strcpy(greeting, "Hello");
    std::strcat(greeting, ", ");
    std::strcat(greeting, "world");
    std::printf("\"%s\" has %zu characters (%zu by hand)\n", greeting, std::strlen(greeting),
                myLength(greeting));

    const char* words[] = {"apple", "banana", "apple", "Apple", "apricot"};
    for (int i = 0; i + 1 < 5; ++i) {
        // Only the sign of strcmp's result has a meaning. Capitals have lower codes in ASCII, so
        // "Apple" comes before "apricot".
        int order = std::strcmp(words[i], words[i + 1]);
        std::printf("strcmp(\"%s\", \"%s\") is %s\n", words[i], words[i + 1],
                    order < 0   ? "negative"
                    : order > 0 ? "positive"
                                : "zero");
    }
    std::printf("first 2 letters equal (strncmp): %s\n",
                std::strncmp("apple", "apricot", 2) == 0 ? "yes" : "no");

    char part[8];
    std::strncpy(part, "abcdefghij", 7);
    // strncpy adds no terminator when the source is longer than the count.
    part[7] = '\0';
    std::printf("strncpy of 7: %s\n", part);

    const char* comma = std::strchr(greeting, ',');
    // comma + 2 skips the comma and the space, leaving "world".
    std::printf("the comma is at %td, the rest is \"%s\"\n", comma - greeting, comma + 2);
    const char* found = std::strstr(greeting, "wor");
    std::printf("\"wor\" found at %td\n", found - greeting);
    std::printf("\"xyz\" %s\n", std::strstr(greeting, "xyz") == nullptr ? "not found" : "found");
    upper(greeting);
    std::printf("upper: %s\n", greeting);
    char copy[64];
    // The extra byte carries the terminator along.
    std::memcpy(copy, greeting, std::strlen(greeting) + 1);
    // Just the first five characters are overwritten, giving "*****, WORLD".
    std::memset(copy, '*', 5);
    std::printf("memset: %s\n", copy);
    return 0;
}
