// The shortest way through a maze by breadth-first search with a std::queue, drawn back in.
#include <iostream>
#include <queue>
#include <string>
#include <utility>
#include <vector>

// Searches outward from the start, one step further at a time, so the first time a square is
// reached is by a shortest way. distance marks what has been reached, from remembers the square
// before it, and frontier holds squares waiting to be explored. Once E comes off the queue, main
// follows from backwards, marks the path in the maze and prints it. All rows must be as wide as
// the first.
int main()
{
    std::vector<std::string> maze = {
        "##########", "#S...#...#", "#.##.#.#.#", "#.#..#.#.#", "#.#.##.#.#",
        "#...#..#.#", "###.#.##.#", "#.....#..#", "#.###...E#", "##########",
    };
    const int rows = static_cast<int>(maze.size());
    const int columns = static_cast<int>(maze[0].size());
    // -1 means not reached yet, which also serves as the visited mark.
    std::vector<std::vector<int>> distance(maze.size(), std::vector<int>(maze[0].size(), -1));
    std::vector<std::vector<std::pair<int, int>>> from(
        maze.size(), std::vector<std::pair<int, int>>(maze[0].size()));
    std::queue<std::pair<int, int>> frontier;
    // The start is given by position, not looked up from the S; the walk back below stops at the
    // same {1, 1}.
    frontier.push({1, 1});
    distance[1][1] = 0;
    // Paired by index: down, up, right, left.
    const int dr[] = {1, -1, 0, 0};
    const int dc[] = {0, 0, 1, -1};
    std::pair<int, int> end{-1, -1};
    int visited = 0;
    while (!frontier.empty()) {
        auto [r, c] = frontier.front();
        frontier.pop();
        ++visited;
        if (maze[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 'E') {
            end = {r, c};
            break;
        }
        for (int k = 0; k < 4; ++k) {
            int nr = r + dr[k];
            int nc = c + dc[k];
            // This test must come before the casts, where a negative index would turn into a huge
            // one.
            if (nr < 0 || nr >= rows || nc < 0 || nc >= columns) {
                continue;
            }
            auto ur = static_cast<std::size_t>(nr);
            auto uc = static_cast<std::size_t>(nc);
            // Marking squares when they are queued, not when they are taken out, keeps any square
            // from being queued twice.
            if (maze[ur][uc] != '#' && distance[ur][uc] == -1) {
                distance[ur][uc] =
                    distance[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] + 1;
                from[ur][uc] = {r, c};
                frontier.push({nr, nc});
            }
        }
    }
    // end still holds -1 if the queue ran dry without meeting E.
    if (end.first < 0) {
        std::cout << "no way out\n";
        return 1;
    }
    auto [er, ec] = end;
    // E lies 7 rows and 7 columns from the start, so 14 steps is the least possible, and this maze
    // allows it.
    std::cout << "the exit is "
              << distance[static_cast<std::size_t>(er)][static_cast<std::size_t>(ec)]
              << " steps away; " << visited << " squares visited\n";
    // Starts at the square before E and stops at the start, so neither letter is overwritten by a
    // star.
    for (std::pair<int, int> at = from[static_cast<std::size_t>(er)][static_cast<std::size_t>(ec)];
         at != std::pair{1, 1};
         at = from[static_cast<std::size_t>(at.first)][static_cast<std::size_t>(at.second)]) {
        maze[static_cast<std::size_t>(at.first)][static_cast<std::size_t>(at.second)] = '*';
    }
    for (const std::string& row : maze) {
        std::cout << row << '\n';
    }
    return 0;
}
