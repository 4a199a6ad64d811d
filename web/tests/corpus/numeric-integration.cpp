// The trapezoid rule and Simpson's rule with more and more strips: pi, and the integral of x^3.
#include <cstdio>

// Approximates integrals by adding samples of a function at evenly spaced points. Both rules take
// the function as a pointer, so the same code serves f, whose integral from 0 to 1 is pi, and
// cube. main compares the rules on f with ever more strips, then on cube.
double f(double x)
{
    return 4.0 / (1.0 + x * x);
}

double cube(double x)
{
    return x * x * x;
}

// The end points belong to one strip each and count half; the inner points are shared by two and
// count in full. For cube from 0 to 2 with 2 strips: (0 + 8) / 2 + 1 = 5, times h = 1.
double trapezoid(double (*g)(double), double a, double b, int strips)
{
    double h = (b - a) / strips;
    double sum = (g(a) + g(b)) / 2;
    for (int i = 1; i < strips; ++i) {
        sum += g(a + i * h);
    }
    return sum * h;
}

// The strips must be even in number, since each parabola spans two. The ends weigh 1, odd points 4
// and even inner points 2. For cube from 0 to 2 with 2 strips: (0 + 8 + 4 * 1) / 3 = 4, already
// exact, as the rule is for any cubic.
double simpson(double (*g)(double), double a, double b, int strips)
{
    double h = (b - a) / strips;
    double sum = g(a) + g(b);
    for (int i = 1; i < strips; ++i) {
        sum += g(a + i * h) * (i % 2 == 1 ? 4 : 2);
    }
    return sum * h / 3;
}

int main()
{
    const double pi = 3.14159265358979323846;
    std::printf("%10s %18s %12s %18s %12s\n", "strips", "trapezoid", "error", "simpson", "error");
    for (int strips = 10; strips <= 10000000; strips *= 10) {
        double t = trapezoid(f, 0, 1, strips);
        double s = simpson(f, 0, 1, strips);
        std::printf("%10d %18.12f %12.1e %18.12f %12.1e\n", strips, t, t > pi ? t - pi : pi - t, s,
                    s > pi ? s - pi : pi - s);
    }
    std::printf("the integral of x^3 from 0 to 2: trapezoid %.6f, simpson %.6f (exactly 4)\n",
                trapezoid(cube, 0, 2, 100), simpson(cube, 0, 2, 100));
    return 0;
}
