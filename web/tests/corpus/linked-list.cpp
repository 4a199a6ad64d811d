// A singly linked list made with new and delete: push at both ends, reverse, remove and find.
#include <iostream>

// Builds a singly linked list that owns its nodes: each is created by a push and deleted either by
// a removal or by the list's destructor. Changes in the middle work through a pointer to the link
// itself, so the head needs no special case. A counter shared by all lists records the deletions,
// and the main function prints it once the list is gone.
struct Node {
    int value = 0;
    Node* next{};
};

class List {
public:
    List() = default;
    // A copied head_ would make two lists delete the same nodes, so copying is ruled out.
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List()
    {
        while (head_ != nullptr) {
            Node* gone = head_;
            // Step on before deleting, as the node's next cannot be read afterwards.
            head_ = head_->next;
            delete gone;
            ++freed;
        }
    }

    void pushFront(int value) { head_ = new Node{value, head_}; }

    void pushBack(int value)
    {
        // link points at the pointer to be changed, first head_ and then some node's next, so an
        // empty list takes the same path. Each call walks the whole list.
        Node** link = &head_;
        while (*link != nullptr) {
            link = &(*link)->next;
        }
        *link = new Node{value, nullptr};
    }

    // Removes the first match only and tells whether there was one.
    bool remove(int value)
    {
        for (Node** link = &head_; *link != nullptr; link = &(*link)->next) {
            if ((*link)->value == value) {
                Node* gone = *link;
                *link = gone->next;
                delete gone;
                ++freed;
                return true;
            }
        }
        return false;
    }

    void reverse()
    {
        Node* previous = nullptr;
        while (head_ != nullptr) {
            // Keep the rest of the list reachable before next is turned back to the previous node.
            Node* next = head_->next;
            head_->next = previous;
            previous = head_;
            head_ = next;
        }
        head_ = previous;
    }

    // Counts from 0 and returns -1 when the value is absent.
    int indexOf(int value) const
    {
        int index = 0;
        for (const Node* n = head_; n != nullptr; n = n->next, ++index) {
            if (n->value == value) {
                return index;
            }
        }
        return -1;
    }

    void print() const
    {
        for (const Node* n = head_; n != nullptr; n = n->next) {
            std::cout << n->value << " -> ";
        }
        std::cout << "null\n";
    }

    static int freed;

private:
    Node* head_{};
};

int List::freed = 0;

int main()
{
    {
        List list;
        for (int i = 1; i <= 5; ++i) {
            list.pushBack(i * 10);
        }
        list.pushFront(5);
        list.print();
        list.reverse();
        list.print();
        std::cout << std::boolalpha << "remove 30: " << list.remove(30)
                  << ", remove 99: " << list.remove(99) << '\n';
        list.print();
        std::cout << "10 is at " << list.indexOf(10) << ", 30 is at " << list.indexOf(30) << '\n';
    }
    // The inner block has ended, so the destructor has run: one node from remove(30) plus five
    // left makes 6.
    std::cout << List::freed << " nodes freed\n";
    return 0;
}
