// Five bodies pulling on each other by gravity, moved in small steps; the energy stays the same.
#include <cmath>
#include <cstdio>

// Simulates five bodies under mutual gravity, with a gravitational constant of 1, and reports how
// well the total energy is kept. All state sits in one global array: one function moves it forward
// by a time step, the other only reads it. The main function takes the energy first, runs a
// million steps and compares at the end.
struct Body {
    double x, y, z;
    double vx, vy, vz;
    double mass;
};

const int count = 5;
// Values follow the field order: position, velocity, mass. Body 1 starts at distance 10 with speed
// 10, the circular speed around a mass of 1000.
Body bodies[count] = {
    {0, 0, 0, 0, 0, 0, 1000},     {10, 0, 0, 0, 10, 0, 1},   {0, 20, 0, -7, 0, 0.5, 2},
    {-30, 0, 1, 0, -5.7, 0, 0.5}, {0, -45, 0, 4.7, 0, 0, 3},
};

double energy()
{
    double e = 0;
    for (int i = 0; i < count; ++i) {
        const Body& a = bodies[i];
        e += 0.5 * a.mass * (a.vx * a.vx + a.vy * a.vy + a.vz * a.vz);
        for (int j = i + 1; j < count; ++j) {
            const Body& b = bodies[j];
            double dx = a.x - b.x;
            double dy = a.y - b.y;
            double dz = a.z - b.z;
            // Potential energy is negative, and starting j at i + 1 counts each pair once.
            e -= a.mass * b.mass / std::sqrt(dx * dx + dy * dy + dz * dz);
        }
    }
    return e;
}

void advance(double dt)
{
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            Body& a = bodies[i];
            Body& b = bodies[j];
            double dx = a.x - b.x;
            double dy = a.y - b.y;
            double dz = a.z - b.z;
            double distance2 = dx * dx + dy * dy + dz * dz;
            // The cube of the distance is there because dx, dy and dz still carry one factor of
            // distance: for distance 10, dt / 1000.
            double magnitude = dt / (distance2 * std::sqrt(distance2));
            a.vx -= dx * b.mass * magnitude;
            a.vy -= dy * b.mass * magnitude;
            a.vz -= dz * b.mass * magnitude;
            // Opposite signs and swapped masses keep the total momentum unchanged.
            b.vx += dx * a.mass * magnitude;
            b.vy += dy * a.mass * magnitude;
            b.vz += dz * a.mass * magnitude;
        }
    }
    // Positions move only after all velocities are updated, so every pair sees the same moment;
    // using the new velocities here keeps the energy from drifting steadily.
    for (Body& b : bodies) {
        b.x += dt * b.vx;
        b.y += dt * b.vy;
        b.z += dt * b.vz;
    }
}

int main()
{
    const double start = energy();
    std::printf("energy at the start: %.6f\n", start);
    const int steps = 1000000;
    for (int step = 1; step <= steps; ++step) {
        advance(0.00001);
        if (step % 250000 == 0) {
            std::printf("after %7d steps: energy %.6f, body 1 at (%.3f, %.3f)\n", step, energy(),
                        bodies[1].x, bodies[1].y);
        }
    }
    std::printf("the energy changed by %.4f%%\n", 100 * std::fabs((energy() - start) / start));
    return 0;
}
