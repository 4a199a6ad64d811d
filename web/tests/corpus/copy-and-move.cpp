// Copy and move constructors and assignments of a class that owns a buffer, each saying so.
#include <cstdio>
#include <cstring>
#include <utility>

// Owns a heap copy of a text together with its length, and prints a line from each constructor,
// assignment and destructor, so main's output shows which of them run. Both assignments work
// through swap, which leaves the replaced buffer to another object's destructor. A moved-from
// object holds a null pointer, which text and the destructor both handle.
class Buffer {
public:
    explicit Buffer(const char* text) : size_(std::strlen(text)), data_(new char[size_ + 1])
    {
        std::memcpy(data_, text, size_ + 1);
        std::printf("  make \"%s\"\n", data_);
    }
    Buffer(const Buffer& other) : size_(other.size_), data_(new char[size_ + 1])
    {
        std::memcpy(data_, other.data_, size_ + 1);
        std::printf("  copy \"%s\"\n", data_);
    }
    Buffer(Buffer&& other) noexcept : size_(other.size_), data_(other.data_)
    {
        // Without this reset both destructors would delete the same array; deleting null does
        // nothing.
        other.size_ = 0;
        other.data_ = nullptr;
        std::printf("  move \"%s\"\n", data_);
    }
    Buffer& operator=(const Buffer& other)
    {
        if (this != &other) {
            // The copy is made before *this changes, so a failed allocation leaves the target as
            // it was. The old buffer is freed when copy goes out of scope.
            Buffer copy(other);
            swap(copy);
        }
        std::printf("  copy-assign \"%s\"\n", data_);
        return *this;
    }
    Buffer& operator=(Buffer&& other) noexcept
    {
        swap(other);
        std::printf("  move-assign \"%s\"\n", data_);
        return *this;
    }
    ~Buffer()
    {
        std::printf("  free %s\n", data_ == nullptr ? "nothing (moved from)" : data_);
        delete[] data_;
    }
    void swap(Buffer& other) noexcept
    {
        std::swap(size_, other.size_);
        std::swap(data_, other.data_);
    }
    const char* text() const { return data_ == nullptr ? "" : data_; }

private:
    std::size_t size_;
    char* data_;
};

int main()
{
    std::printf("a and b:\n");
    Buffer a("alpha");
    Buffer b(a);
    std::printf("c moved from a:\n");
    Buffer c(std::move(a));
    std::printf("a is now \"%s\", c is \"%s\"\n", a.text(), c.text());
    std::printf("d = b:\n");
    Buffer d("delta");
    d = b;
    std::printf("d = Buffer(\"temp\"):\n");
    // The temporary receives d's old "alpha" in the swap and frees it at the end of this
    // statement.
    d = Buffer("temp");
    std::printf("the end:\n");
    return 0;
}
