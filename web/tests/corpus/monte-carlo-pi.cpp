// Pi from ten million random points (a seeded std::mt19937) thrown at a square and a circle.
#include <cstdio>
#include <random>

int main()
{
    std::mt19937 generator(314159);
    const long long throws = 10000000;
    long long inside = 0;
    for (long long i = 1; i <= throws; ++i) {
        // Two coordinates from 0 to 1, made from the generator's 32-bit numbers.
        double x = generator() / 4294967296.0;
        double y = generator() / 4294967296.0;
        if (x * x + y * y < 1.0) {
            ++inside;
        }
        if (i == 1000 || i == 100000 || i == throws) {
            std::printf("after %8lld throws: pi is about %.6f\n", i,
                        4.0 * static_cast<double>(inside) / static_cast<double>(i));
        }
    }
    std::printf("%lld of %lld throws fell inside the circle\n", inside, throws);
    return 0;
}
