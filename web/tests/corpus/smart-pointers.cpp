// unique_ptr and shared_ptr own what they point at; a move hands it on; weak_ptr watches.
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Announces its own construction and destruction, so that the output shows when each smart pointer
// frees its object. main goes through sole ownership, shared ownership and an array, using nested
// blocks to end lifetimes at chosen points. The order of the printed lines is therefore the result
// to watch.
class Widget {
public:
    explicit Widget(std::string name) : name_(std::move(name))
    {
        std::cout << "  + " << name_ << '\n';
    }
    ~Widget() { std::cout << "  - " << name_ << '\n'; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

std::unique_ptr<Widget> makeWidget(const std::string& name)
{
    return std::make_unique<Widget>(name);
}

// Taking the pointer by value makes this function the owner, so the widget is gone before the
// caller prints its next line.
void consume(std::unique_ptr<Widget> widget)
{
    std::cout << "  consuming " << widget->name() << '\n';
}

int main()
{
    std::cout << "unique_ptr:\n";
    {
        std::unique_ptr<Widget> a = makeWidget("a");
        std::unique_ptr<Widget> b = std::move(a);
        std::cout << "  a is " << (a ? "set" : "empty") << ", b holds " << b->name() << '\n';
        consume(std::move(b));
        std::cout << "  after consume\n";
        auto c = std::make_unique<Widget>("c");
        // The new widget is built before the old one is deleted, so "+ c2" appears before "- c".
        c.reset(new Widget("c2"));
        std::cout << "  leaving the block\n";
    }
    std::cout << "shared_ptr:\n";
    std::weak_ptr<Widget> watcher;
    {
        auto first = std::make_shared<Widget>("shared");
        // A weak_ptr does not add to the owner count, which stays at 1.
        watcher = first;
        std::cout << "  owners: " << first.use_count() << '\n';
        {
            std::shared_ptr<Widget> second = first;
            // With first, second and three copies in the vector there are 5 owners; the end of the
            // block brings that back to 1.
            std::vector<std::shared_ptr<Widget>> many(3, first);
            std::cout << "  owners: " << first.use_count() << '\n';
        }
        std::cout << "  owners: " << first.use_count() << ", watcher expired: " << std::boolalpha
                  << watcher.expired() << '\n';
        // lock returns an owning pointer, or an empty one if the object is gone, so the widget
        // stays alive during the use.
        if (auto locked = watcher.lock()) {
            std::cout << "  locked " << locked->name() << '\n';
        }
    }
    std::cout << "  watcher expired: " << watcher.expired() << '\n';
    std::cout << "an array:\n";
    auto numbers = std::make_unique<int[]>(5);
    for (int i = 0; i < 5; ++i) {
        numbers[static_cast<std::size_t>(i)] = i * i;
    }
    std::cout << "  numbers[4] = " << numbers[4] << '\n';
    return 0;
}
