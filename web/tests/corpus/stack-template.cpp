// A class template Stack<T> with member functions defined outside it, for int, string and char.
#include <iostream>
#include <string>

// Keeps its elements in a heap array that doubles when full, and frees it in the destructor.
// Copying is disabled, since two stacks would otherwise delete the same array. size_ is both the
// number of elements and the index of the next free slot, which push, pop and top all rely on.
// main tries it on numbers, on words to reverse them, and on bracket matching.
template <typename T>
class Stack {
public:
    Stack() = default;
    Stack(const Stack&) = delete;
    Stack& operator=(const Stack&) = delete;
    ~Stack();

    void push(const T& value);
    T pop();
    const T& top() const;
    bool empty() const { return size_ == 0; }
    int size() const { return size_; }

private:
    void grow();

    T* items_ = nullptr;
    int size_ = 0;
    int capacity_ = 0;
};

template <typename T>
Stack<T>::~Stack()
{
    delete[] items_;
}

// Capacity goes 0, 4, 8, 16, so ten pushes allocate three times. T must be default constructible
// and assignable, and the old array is deleted only after its elements are copied.
template <typename T>
void Stack<T>::grow()
{
    int bigger = capacity_ == 0 ? 4 : capacity_ * 2;
    T* fresh = new T[static_cast<std::size_t>(bigger)];
    for (int i = 0; i < size_; ++i) {
        fresh[i] = items_[i];
    }
    delete[] items_;
    items_ = fresh;
    capacity_ = bigger;
}

template <typename T>
void Stack<T>::push(const T& value)
{
    if (size_ == capacity_) {
        grow();
    }
    items_[size_++] = value;
}

// The stack must not be empty. The slot is only given up, not destroyed, and a later push
// overwrites it.
template <typename T>
T Stack<T>::pop()
{
    return items_[--size_];
}

// Also needs a non-empty stack; the reference becomes invalid when a push makes the array grow.
template <typename T>
const T& Stack<T>::top() const
{
    return items_[size_ - 1];
}

int main()
{
    Stack<int> numbers;
    for (int i = 1; i <= 10; ++i) {
        numbers.push(i * i);
    }
    std::cout << numbers.size() << " numbers, the top is " << numbers.top() << "\npopped:";
    while (!numbers.empty()) {
        std::cout << ' ' << numbers.pop();
    }
    std::cout << '\n';
    Stack<std::string> words;
    for (const char* word : {"first", "second", "third"}) {
        words.push(word);
    }
    std::string reversed;
    while (!words.empty()) {
        reversed += words.pop();
        if (!words.empty()) {
            reversed += ' ';
        }
    }
    std::cout << reversed << '\n';
    Stack<char> brackets;
    const std::string text = "{[()()]}(";
    bool balanced = true;
    for (char c : text) {
        if (c == '(' || c == '[' || c == '{') {
            // The empty test runs first, so pop is never called on an empty stack. c matches one
            // closing bracket at most, so a single pop happens.
            brackets.push(c);
        } else if (brackets.empty() || (c == ')' && brackets.pop() != '(') ||
                   (c == ']' && brackets.pop() != '[') || (c == '}' && brackets.pop() != '{')) {
            balanced = false;
        }
    }
    // The last "(" is never closed, so the stack is not empty and the text is not balanced.
    std::cout << text << (balanced && brackets.empty() ? " is" : " is not") << " balanced\n";
    return 0;
}
