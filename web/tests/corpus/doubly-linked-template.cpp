// A doubly linked list as a class template, with an iterator of its own so that range-for walks it.
#include <iostream>
#include <string>

// Keeps values in heap nodes linked both ways, with pointers to the first and last, so that both
// ends can be extended without a walk. The list owns its nodes: popFront unlinks and deletes one,
// and the destructor calls it until none is left. An empty list has both pointers null, and each
// change at an end keeps them consistent.
template <typename T>
class List {
    struct Node {
        T value;
        Node* previous{};
        Node* next{};
    };

public:
    class Iterator {
    public:
        explicit Iterator(Node* node) : node_(node) {}
        T& operator*() const { return node_->value; }
        Iterator& operator++()
        {
            node_ = node_->next;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return node_ != other.node_; }

    private:
        Node* node_;
    };

    List() = default;
    // A copied list would hold the same node pointers, and both destructors would delete them.
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List()
    {
        while (head_ != nullptr) {
            popFront();
        }
    }

    void pushBack(const T& value)
    {
        // The new node already points back to the old tail. The next line sets whichever pointer
        // must lead to it: the old tail's next, or head_ if the list was empty.
        Node* node = new Node{value, tail_, nullptr};
        (tail_ != nullptr ? tail_->next : head_) = node;
        tail_ = node;
        ++size_;
    }

    void pushFront(const T& value)
    {
        Node* node = new Node{value, nullptr, head_};
        (head_ != nullptr ? head_->previous : tail_) = node;
        head_ = node;
        ++size_;
    }

    // The list must not be empty. The value is copied out before its node is deleted, and removing
    // the last node also sets tail_ to null.
    T popFront()
    {
        Node* node = head_;
        T value = node->value;
        head_ = node->next;
        (head_ != nullptr ? head_->previous : tail_) = nullptr;
        delete node;
        --size_;
        return value;
    }

    void printBackwards() const
    {
        for (const Node* n = tail_; n != nullptr; n = n->previous) {
            std::cout << n->value << ' ';
        }
        std::cout << '\n';
    }

    Iterator begin() { return Iterator(head_); }
    // The last node's next is null, so stepping past it compares equal to this.
    Iterator end() { return Iterator(nullptr); }
    int size() const { return size_; }

private:
    Node* head_{};
    Node* tail_{};
    int size_ = 0;
};

int main()
{
    List<int> numbers;
    for (int i = 1; i <= 5; ++i) {
        numbers.pushBack(i);
        numbers.pushFront(-i);
    }
    for (int& n : numbers) {
        n *= 10;
    }
    for (int n : numbers) {
        std::cout << n << ' ';
    }
    std::cout << "(" << numbers.size() << " numbers)\n";
    numbers.printBackwards();
    // From C++17 on the operands of << are evaluated left to right, which prints -50 and then -40.
    std::cout << "popped " << numbers.popFront() << " and " << numbers.popFront() << '\n';
    List<std::string> words;
    words.pushBack("middle");
    words.pushFront("start");
    words.pushBack("end");
    for (const std::string& word : words) {
        std::cout << word << ' ';
    }
    std::cout << '\n';
    return 0;
}
