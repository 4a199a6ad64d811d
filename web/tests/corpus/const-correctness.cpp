// const member functions, const objects and references, a mutable cache, and overloads on const.
#include <iostream>
#include <string>
#include <vector>

// Stores items and their counts in two vectors that share an index, and computes the sum of the
// counts on demand. add marks the stored sum as stale, and total recomputes it just when it is so
// marked. report takes a const reference, so it can reach the const members alone.
class Inventory {
public:
    void add(const std::string& item, int count)
    {
        items_.push_back(item);
        counts_.push_back(count);
        cacheValid_ = false;
    }

    // A const member function may not change the object, but it may fill the mutable cache.
    int total() const
    {
        if (!cacheValid_) {
            ++recomputed_;
            cachedTotal_ = 0;
            for (int count : counts_) {
                cachedTotal_ += count;
            }
            cacheValid_ = true;
        }
        return cachedTotal_;
    }

    // Returns a reference, so the caller can write to the count. On a const Inventory the overload
    // below is chosen instead; i must be less than size().
    int& countAt(std::size_t i) { return counts_[i]; }
    const int& countAt(std::size_t i) const { return counts_[i]; }
    int recomputed() const { return recomputed_; }

    const std::string& itemAt(std::size_t i) const { return items_[i]; }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<std::string> items_;
    std::vector<int> counts_;
    // mutable lets the const total() write these three.
    mutable int cachedTotal_ = 0;
    mutable bool cacheValid_ = false;
    mutable int recomputed_ = 0;
};

void report(const Inventory& inventory)
{
    for (std::size_t i = 0; i < inventory.size(); ++i) {
        std::cout << inventory.itemAt(i) << ": " << inventory.countAt(i) << '\n';
    }
    std::cout << "total " << inventory.total() << '\n';
}

int main()
{
    Inventory shop;
    shop.add("apples", 5);
    shop.add("pears", 3);
    report(shop);
    report(shop);
    shop.countAt(1) += 10;
    shop.add("plums", 7);
    report(shop);
    // Prints 2: the second report reuses the sum, and adding plums forces a new one.
    std::cout << "the total was computed " << shop.recomputed() << " times\n";
    const int limit = 12;
    // Neither the pointer nor the int it points to can be changed through this name.
    const int* const fixed = &limit;
    std::cout << "limit " << *fixed << '\n';
    return 0;
}
