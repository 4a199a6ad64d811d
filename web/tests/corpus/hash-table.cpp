// A hash table of its own with separate chaining: a string hash, buckets, removal and growth.
#include <iostream>
#include <string>
#include <vector>

// Maps strings to integers with an array of linked lists. The hash modulo the bucket count picks
// the list, and put, get and erase search only that one. The table owns its nodes: put creates
// them, grow relinks them, and erase and the destructor delete them.
class HashTable {
    struct Node {
        std::string key;
        int value;
        Node* next;
    };

public:
    // The bucket count must not be zero, since hashes are reduced modulo it.
    explicit HashTable(std::size_t buckets = 4) : buckets_(buckets, nullptr) {}
    // A copied table would share the nodes and delete them a second time.
    HashTable(const HashTable&) = delete;
    HashTable& operator=(const HashTable&) = delete;
    ~HashTable()
    {
        for (Node* head : buckets_) {
            while (head != nullptr) {
                // Read before the delete, since head is gone afterwards.
                Node* next = head->next;
                delete head;
                head = next;
            }
        }
    }

    void put(const std::string& key, int value)
    {
        // A known key only has its value replaced; neither size_ nor the buckets change.
        if (Node* node = find(key)) {
            node->value = value;
            return;
        }
        // Allows two keys per bucket on average: 4 buckets take 8 keys, and the ninth doubles them
        // to 8.
        if (size_ + 1 > buckets_.size() * 2) {
            grow();
        }
        // Computed after grow, because a new bucket count changes the index.
        std::size_t b = hash(key) % buckets_.size();
        buckets_[b] = new Node{key, value, buckets_[b]};
        ++size_;
    }

    // The pointer survives growth, which moves no node, but not the erasing of its key.
    const int* get(const std::string& key) const
    {
        const Node* node = const_cast<HashTable*>(this)->find(key);
        return node == nullptr ? nullptr : &node->value;
    }

    bool erase(const std::string& key)
    {
        // Here link points at the pointer that leads to the current node, either the bucket's head
        // or a next field, so removing the first node needs no special case.
        for (Node** link = &buckets_[hash(key) % buckets_.size()]; *link != nullptr;
             link = &(*link)->next) {
            if ((*link)->key == key) {
                Node* gone = *link;
                *link = gone->next;
                delete gone;
                --size_;
                return true;
            }
        }
        return false;
    }

    std::size_t size() const { return size_; }
    std::size_t bucketCount() const { return buckets_.size(); }
    std::size_t longestChain() const
    {
        std::size_t longest = 0;
        for (const Node* head : buckets_) {
            std::size_t length = 0;
            for (; head != nullptr; head = head->next) {
                ++length;
            }
            longest = length > longest ? length : longest;
        }
        return longest;
    }

private:
    // The FNV-1a hash, the same on every system.
    static std::size_t hash(const std::string& key)
    {
        unsigned int h = 2166136261u;
        for (char c : key) {
            // Going through unsigned char keeps characters above 127 from being sign-extended. The
            // multiplication then wraps modulo the range of unsigned int.
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return h;
    }

    Node* find(const std::string& key)
    {
        for (Node* n = buckets_[hash(key) % buckets_.size()]; n != nullptr; n = n->next) {
            if (n->key == key) {
                return n;
            }
        }
        return nullptr;
    }

    void grow()
    {
        std::vector<Node*> old(buckets_.size() * 2, nullptr);
        // After the swap buckets_ is the larger empty array and old holds the chains to
        // redistribute.
        old.swap(buckets_);
        for (Node* head : old) {
            while (head != nullptr) {
                // Saved first, because relinking overwrites head->next.
                Node* next = head->next;
                std::size_t b = hash(head->key) % buckets_.size();
                head->next = buckets_[b];
                buckets_[b] = head;
                head = next;
            }
        }
    }

    std::vector<Node*> buckets_;
    std::size_t size_ = 0;
};

int main()
{
    HashTable table;
    for (int i = 0; i < 1000; ++i) {
        table.put("key" + std::to_string(i), i * i);
    }
    // Replaces 49, so the table still has 1000 keys.
    table.put("key7", -7);
    std::cout << table.size() << " keys in " << table.bucketCount()
              << " buckets, the longest chain " << table.longestChain() << '\n';
    for (const char* key : {"key7", "key999", "key1000", "other"}) {
        const int* value = table.get(key);
        std::cout << key << ": " << (value == nullptr ? "missing" : std::to_string(*value)) << '\n';
    }
    int erased = 0;
    for (int i = 0; i < 1000; i += 3) {
        erased += table.erase("key" + std::to_string(i)) ? 1 : 0;
    }
    std::cout << erased << " erased, " << table.size() << " left, key3 "
              << (table.get("key3") ? "present" : "gone") << ", key4 "
              << (table.get("key4") ? "present" : "gone") << '\n';
    return 0;
}
