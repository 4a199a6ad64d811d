// A plain enum and an enum class: their values, a switch over each, and an underlying type.
#include <iostream>

// Contrasts an unscoped enum, whose values turn into int by themselves, with scoped ones, which
// need a cast to be used as numbers or characters. Switches map a color to its name and a
// direction to the next one clockwise.
enum Color { red, green, blue };

// With char as the underlying type, each value is its own printable letter and the size is 1.
enum class Direction : char { north = 'N', east = 'E', south = 'S', west = 'W' };

enum class Level { low = 1, medium = 5, high = 10 };

const char* nameOf(Color color)
{
    switch (color) {
    case red:
        return "red";
    case green:
        return "green";
    case blue:
        return "blue";
    }
    // Reached for a value that matches no enumerator.
    return "?";
}

Direction turnRight(Direction d)
{
    switch (d) {
    case Direction::north:
        return Direction::east;
    case Direction::east:
        return Direction::south;
    case Direction::south:
        return Direction::west;
    case Direction::west:
        return Direction::north;
    }
    return d;
}

int main()
{
    // This loop works because the colors have consecutive values, 0 to 2.
    for (int i = red; i <= blue; ++i) {
        Color color = static_cast<Color>(i);
        std::cout << i << " is " << nameOf(color) << '\n';
    }
    Color mixed = green;
    int asNumber = mixed + 10;  // a plain enum turns into an int by itself
    std::cout << "green + 10 = " << asNumber << '\n';

    Direction facing = Direction::north;
    std::cout << "turning right from N:";
    // Five turns print E S W N E, passing north once.
    for (int i = 0; i < 5; ++i) {
        facing = turnRight(facing);
        std::cout << ' ' << static_cast<char>(facing);
    }
    std::cout << '\n';
    Level level = Level::medium;
    std::cout << "medium is " << static_cast<int>(level)
              << ", high is above medium: " << std::boolalpha << (Level::high > level) << '\n';
    std::cout << "sizeof(Direction) = " << sizeof(Direction) << '\n';
    return 0;
}
