// The Mandelbrot set in characters: how many steps of z = z * z + c before each point escapes.
#include <cstdio>

// Maps each character cell to a point c, repeats the step until the point leaves the circle of
// radius 2 or the limit is reached, and prints a shade for the number of steps.
int main()
{
    const int width = 78;
    const int height = 32;
    const int limit = 5000;
    const char shades[] = " .:-=+*#%@";
    long long totalSteps = 0;
    int inside = 0;
    for (int row = 0; row < height; ++row) {
        // Dividing by height - 1 makes the first and last rows land exactly on -1.2 and 1.2.
        double ci = -1.2 + 2.4 * row / (height - 1);
        for (int column = 0; column < width; ++column) {
            double cr = -2.1 + 2.8 * column / (width - 1);
            double zr = 0;
            double zi = 0;
            int steps = 0;
            while (steps < limit && zr * zr + zi * zi <= 4.0) {
                // zr must keep its old value until zi has been computed from it.
                double next = zr * zr - zi * zi + cr;
                zi = 2 * zr * zi + ci;
                zr = next;
                ++steps;
            }
            totalSteps += steps;
            if (steps == limit) {
                ++inside;
                std::putchar('@');
            } else {
                // The remainder is 0 to 8, so '@' at index 9 is left for points that reached the
                // limit.
                std::putchar(shades[steps % 9]);
            }
        }
        std::putchar('\n');
    }
    std::printf("%d of %d points inside, %lld steps in all\n", inside, width * height, totalSteps);
    return 0;
}
