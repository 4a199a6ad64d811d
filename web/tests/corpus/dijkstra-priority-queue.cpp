// Dijkstra's shortest paths in a small road map, with a std::priority_queue as the frontier.
#include <functional>
#include <iostream>
#include <limits>
#include <queue>
#include <string>
#include <vector>

// Finds the shortest route from town 0 to each town by repeatedly settling the nearest town on the
// frontier and trying its roads. Distances and predecessors are kept in vectors indexed by town,
// and the routes are rebuilt from the predecessors afterwards. This relies on road lengths not
// being negative. A last part shows the queue's default order.
struct Road {
    int to;
    int length;
};

int main()
{
    const std::vector<std::string> towns = {"Ashby", "Brook", "Crest", "Dale", "Elm", "Ford"};
    std::vector<std::vector<Road>> roads(towns.size());
    auto connect = [&roads](int a, int b, int length) {
        // Each road is stored at both ends so that it can be travelled either way.
        roads[static_cast<std::size_t>(a)].push_back({b, length});
        roads[static_cast<std::size_t>(b)].push_back({a, length});
    };
    connect(0, 1, 7);
    connect(0, 2, 9);
    connect(0, 5, 14);
    connect(1, 2, 10);
    connect(1, 3, 15);
    connect(2, 3, 11);
    connect(2, 5, 2);
    connect(3, 4, 6);
    connect(4, 5, 9);

    const int infinity = std::numeric_limits<int>::max();
    std::vector<int> distance(towns.size(), infinity);
    std::vector<int> previous(towns.size(), -1);
    using Entry = std::pair<int, int>;  // distance, town
    // std::greater puts the smallest pair on top, compared by distance first and then by town.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> frontier;
    distance[0] = 0;
    frontier.push({0, 0});
    while (!frontier.empty()) {
        auto [d, town] = frontier.top();
        frontier.pop();
        // Queued entries aren't updated, so a town can be queued more than once. Ford enters with
        // 14, then with 9 + 2 = 11 through Crest; when the 14 comes up it is out of date and
        // skipped.
        if (d > distance[static_cast<std::size_t>(town)]) {
            continue;
        }
        for (const Road& road : roads[static_cast<std::size_t>(town)]) {
            // Only towns with a known distance are queued, so infinity never enters this sum.
            int through = d + road.length;
            if (through < distance[static_cast<std::size_t>(road.to)]) {
                distance[static_cast<std::size_t>(road.to)] = through;
                previous[static_cast<std::size_t>(road.to)] = town;
                frontier.push({through, road.to});
            }
        }
    }
    for (std::size_t t = 0; t < towns.size(); ++t) {
        std::string route = towns[t];
        // Follows the predecessors back to the start, whose own is -1, putting each town in front.
        for (int p = previous[t]; p != -1; p = previous[static_cast<std::size_t>(p)]) {
            route = towns[static_cast<std::size_t>(p)] + " > " + route;
        }
        std::cout << towns[t] << ": " << distance[t] << " by " << route << '\n';
    }
    std::priority_queue<int> largestFirst;
    for (int n : {3, 1, 4, 1, 5, 9, 2, 6}) {
        largestFirst.push(n);
    }
    std::cout << "largest first:";
    while (!largestFirst.empty()) {
        std::cout << ' ' << largestFirst.top();
        largestFirst.pop();
    }
    std::cout << '\n';
    return 0;
}
