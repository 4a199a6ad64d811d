// Random walks on a line and in a grid, driven by a seeded std::mt19937.
#include <cmath>
#include <cstdio>
#include <random>

// Simulates two kinds of random walk from one generator. The first part repeats a walk on a line
// and gathers statistics; the second follows one walker in a square grid and draws how often each
// cell was visited. The seed is fixed, so a run can be repeated, but both parts share the
// generator, so changing the walks or steps also changes the grid.
int main()
{
    std::mt19937 generator(7);
    const int walks = 2000;
    const int steps = 1000;
    long long squaredSum = 0;
    int farthest = 0;
    int backHome = 0;
    for (int walk = 0; walk < walks; ++walk) {
        int position = 0;
        bool returned = false;
        for (int step = 0; step < steps; ++step) {
            // The lowest bit decides, so both directions are equally likely.
            position += (generator() & 1u) != 0 ? 1 : -1;
            // Noted in a flag so that a walk which comes back many times still counts once.
            if (position == 0) {
                returned = true;
            }
            if (std::abs(position) > farthest) {
                farthest = std::abs(position);
            }
        }
        // Squaring keeps left and right from cancelling out; the root of the mean should come
        // close to sqrt(1000), about 31.62.
        squaredSum += static_cast<long long>(position) * position;
        backHome += returned ? 1 : 0;
    }
    std::printf("%d walks of %d steps on a line\n", walks, steps);
    std::printf("root mean square distance %.2f (sqrt(steps) = %.2f)\n",
                std::sqrt(static_cast<double>(squaredSum) / walks),
                std::sqrt(static_cast<double>(steps)));
    std::printf("the farthest any walk went: %d; %d walks came back to 0\n", farthest, backHome);

    const int size = 21;
    int visits[size][size] = {};
    int x = size / 2;
    int y = size / 2;
    for (int step = 0; step < 20000; ++step) {
        // A step that would leave the grid is dropped, and the walker stays where it is.
        switch (generator() % 4) {
        case 0:
            x = x + 1 < size ? x + 1 : x;
            break;
        case 1:
            x = x > 0 ? x - 1 : x;
            break;
        case 2:
            y = y + 1 < size ? y + 1 : y;
            break;
        default:
            y = y > 0 ? y - 1 : y;
            break;
        }
        // Counted after every step, blocked or not, so the visits add up to 20000.
        ++visits[y][x];
    }
    const char shades[] = " .:-=+*#%@";
    for (const auto& row : visits) {
        for (int count : row) {
            // One shade for every 25 visits: 60 visits give index 2, ':'. Anything from 225 up is
            // held at 9, the last of the ten characters.
            int shade = count / 25;
            std::putchar(shades[shade > 9 ? 9 : shade]);
        }
        std::putchar('\n');
    }
    std::printf("the walker ended at (%d, %d)\n", x, y);
    return 0;
}
