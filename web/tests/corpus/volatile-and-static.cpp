// volatile variables, read and written every time, beside static locals and globals.
#include <cstdio>

volatile bool stopRequested = false;
volatile int sink = 0;

int nextId()
{
    static int id = 100;
    return ++id;
}

long long spin(int rounds)
{
    volatile long long counter = 0;
    for (int i = 0; i < rounds; ++i) {
        counter = counter + i;  // every step is a real load and store
    }
    return counter;
}

int main()
{
    std::printf("spin(1000) = %lld\n", spin(1000));
    std::printf("spin(3000000) = %lld\n", spin(3000000));
    for (int i = 0; i < 10; ++i) {
        sink = sink + i;
    }
    std::printf("sink = %d\n", static_cast<int>(sink));
    int checks = 0;
    while (!stopRequested) {
        ++checks;
        if (checks == 5) {
            stopRequested = true;
        }
    }
    std::printf("stopped after %d checks\n", checks);
    int a = nextId();
    int b = nextId();
    std::printf("ids %d and %d, then %d\n", a, b, nextId());
    const volatile int fixed = 12;
    std::printf("a const volatile: %d\n", static_cast<int>(fixed));
    return 0;
}
