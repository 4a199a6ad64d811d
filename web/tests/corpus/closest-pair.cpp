// The closest pair of points, with functions of its own named distance and swap.
#include <cmath>
#include <cstdio>

// Fills an array with repeatable pseudo-random points and compares every pair by distance,
// remembering the indices of the nearest two. The pair is reported before swap changes the array,
// since those indices refer to positions.
struct Point {
    double x;
    double y;
};

double distance(Point a, Point b)
{
    double dx = a.x - b.x;
    double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

void swap(Point& a, Point& b)
{
    Point held = a;
    a = b;
    b = held;
}

int main()
{
    Point points[2000];
    unsigned int state = 12345;
    for (Point& p : points) {
        // Unsigned arithmetic wraps round by definition, so overflow is harmless here.
        state = state * 1103515245u + 12345u;  // a small generator of our own, the same everywhere
        // >> binds tighter than &, so this takes 15 bits and gives 0 to 327.67.
        p.x = static_cast<double>(state >> 16 & 0x7FFF) / 100.0;
        state = state * 1103515245u + 12345u;
        p.y = static_cast<double>(state >> 16 & 0x7FFF) / 100.0;
    }
    int bestA = 0;
    int bestB = 1;
    double best = distance(points[0], points[1]);
    for (int i = 0; i < 2000; ++i) {
        // Starting after i visits each pair once and never compares a point with itself.
        for (int j = i + 1; j < 2000; ++j) {
            double d = distance(points[i], points[j]);
            if (d < best) {
                best = d;
                bestA = i;
                bestB = j;
            }
        }
    }
    std::printf("the closest pair: points %d and %d, %.4f apart\n", bestA, bestB, best);
    std::printf("(%.2f, %.2f) and (%.2f, %.2f)\n", points[bestA].x, points[bestA].y,
                points[bestB].x, points[bestB].y);
    swap(points[0], points[1]);
    std::printf("after swap, the first point is (%.2f, %.2f)\n", points[0].x, points[0].y);
    return 0;
}
