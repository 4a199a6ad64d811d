// When constructors and destructors run: locals, blocks, members, arrays, temporaries, globals.
#include <cstdio>

class Noisy {
public:
    explicit Noisy(const char* name) : name_(name) { std::printf("  construct %s\n", name_); }
    ~Noisy() { std::printf("  destroy %s\n", name_); }

private:
    const char* name_;
};

class Pair {
public:
    Pair() : second_("second member"), first_("first member")
    {
        std::printf("  construct Pair's body\n");
    }
    ~Pair() { std::printf("  destroy Pair's body\n"); }

private:
    Noisy first_;  // members are made in the order they are declared, whatever the initialiser list
                   // says
    Noisy second_;
};

Noisy global("global");

Noisy make(const char* name)
{
    return Noisy(name);
}

int main()
{
    std::printf("main begins\n");
    Noisy local("local");
    {
        std::printf("a block begins\n");
        Noisy inner("inner");
        std::printf("a block ends\n");
    }
    std::printf("a Pair:\n");
    {
        Pair pair;
    }
    std::printf("an array of two:\n");
    {
        Noisy two[] = {Noisy("first of two"), Noisy("second of two")};
    }
    std::printf("on the heap:\n");
    Noisy* heap = new Noisy("heap");
    delete heap;
    std::printf("returned from a function:\n");
    Noisy made = make("made");
    std::printf("a temporary:\n");
    Noisy("temporary");
    std::printf("main ends\n");
    return 0;
}
