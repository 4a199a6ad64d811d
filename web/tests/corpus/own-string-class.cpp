// A string class of its own that owns its characters with new[] and delete[]: the rule of three.
#include <cstring>
#include <iostream>

// Holds a zero-terminated copy of some characters in an array that each object owns alone. The
// copy constructor and the assignment duplicate that array and the destructor frees it, so two
// objects never share or free the same one. Joining goes through a private constructor that
// allocates once for both parts. main changes a copy, assigns an object to itself and builds up a
// text in a loop to exercise this.
class Text {
public:
    // The default lets Text all and arrays be made without an argument, and leaving out explicit
    // allows Text world = " world". The extra character is for the terminating zero.
    Text(const char* s = "") : length_(std::strlen(s)), chars_(new char[length_ + 1])
    {
        std::strcpy(chars_, s);
    }
    Text(const Text& other) : length_(other.length_), chars_(new char[length_ + 1])
    {
        std::strcpy(chars_, other.chars_);
    }
    Text& operator=(const Text& other)
    {
        if (this != &other) {
            // The new array is filled before the old one is freed, so if new throws, this object
            // still has its text.
            char* fresh = new char[other.length_ + 1];
            std::strcpy(fresh, other.chars_);
            delete[] chars_;
            chars_ = fresh;
            length_ = other.length_;
        }
        return *this;
    }
    ~Text() { delete[] chars_; }

    Text operator+(const Text& other) const { return Text(chars_, other.chars_); }
    // Gives a reference for writing in place, as in copy[0] = 'H'; i is not checked and must be
    // below length().
    char& operator[](std::size_t i) { return chars_[i]; }
    bool operator==(const Text& other) const { return std::strcmp(chars_, other.chars_) == 0; }
    std::size_t length() const { return length_; }
    friend std::ostream& operator<<(std::ostream& out, const Text& t) { return out << t.chars_; }

private:
    // The two texts one after the other.
    Text(const char* first, const char* second)
        : length_(std::strlen(first) + std::strlen(second)), chars_(new char[length_ + 1])
    {
        std::strcpy(chars_, first);
        std::strcat(chars_, second);
    }

    // Must stay declared before chars_: members are initialised in this order, and the size of the
    // array is computed from length_.
    std::size_t length_;
    char* chars_;
};

int main()
{
    Text hello("hello");
    Text world = " world";
    Text both = hello + world;
    std::cout << both << " (" << both.length() << " characters)\n";
    // This makes a new object, so it calls the copy constructor, not operator=.
    Text copy = both;
    copy[0] = 'H';
    std::cout << "copy: " << copy << ", original: " << both << '\n';
    std::cout << std::boolalpha << "equal: " << (copy == both) << '\n';
    copy = hello;
    Text& same = copy;
    copy = same;
    std::cout << "after assignments: " << copy << ", equal to hello: " << (copy == hello) << '\n';
    Text texts[3] = {"a", "bb", "ccc"};
    Text all;
    for (const Text& t : texts) {
        // Builds a temporary and assigns it, so all grows from "" to "a", "abb" and "abbccc".
        all = all + t;
    }
    std::cout << all << '\n';
    return 0;
}
