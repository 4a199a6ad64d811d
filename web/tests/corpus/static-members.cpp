// Static data members and static member functions: a count of live objects and ids shared by all.
#include <iostream>
#include <string>
#include <utility>
#include <vector>

// Gives every object its own id, copies included, and keeps a count of live objects in static
// members. Both constructors raise the count and the destructor lowers it, so it stays correct as
// scopes end. Ids are not reused, which is why the issued total can exceed the live count.
class Ticket {
public:
    explicit Ticket(std::string event) : event_(std::move(event)), id_(nextId++) { ++live; }
    Ticket(const Ticket& other) : event_(other.event_), id_(nextId++) { ++live; }
    Ticket& operator=(const Ticket&) = delete;
    ~Ticket() { --live; }

    int id() const { return id_; }
    const std::string& event() const { return event_; }

    static int liveCount() { return live; }
    static int issued() { return nextId - 1; }

private:
    std::string event_;
    int id_;
    static int live;
    static int nextId;
};

int Ticket::live = 0;
int Ticket::nextId = 1;

int counter()
{
    static int calls = 0;  // a static local keeps its value from call to call
    return ++calls;
}

int main()
{
    Ticket a("concert");
    Ticket b("match");
    std::cout << a.event() << " #" << a.id() << ", " << b.event() << " #" << b.id() << '\n';
    std::cout << Ticket::liveCount() << " live\n";
    {
        Ticket copy = a;
        std::vector<Ticket> box;
        // Without reserved room, growing the vector would copy tickets and use up extra ids, as
        // the class has no move constructor.
        box.reserve(3);
        box.emplace_back("play");
        box.emplace_back("film");
        std::cout << "copy #" << copy.id() << " of " << copy.event() << "; " << Ticket::liveCount()
                  << " live\n";
    }
    // copy, play and film are gone, leaving 2 live of 5 issued.
    std::cout << Ticket::liveCount() << " live after the block, " << Ticket::issued()
              << " issued\n";
    counter();
    counter();
    // This is itself the third call, so it prints 3.
    std::cout << "counter called " << counter() << " times\n";
    return 0;
}
