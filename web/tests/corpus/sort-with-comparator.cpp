// std::sort and std::stable_sort with lambdas as comparators: several keys, descending, computed.
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

// Sorts one list of players by three different rules, printing it after each, and then sorts
// numbers and words by computed keys. Every comparator must be a strict ordering, returning false
// for equal elements. The second sort builds on the order left by the first.
struct Player {
    std::string name;
    int points;
    int games;
};

void print(const char* title, const std::vector<Player>& players)
{
    std::cout << title << ":\n";
    for (const Player& p : players) {
        std::cout << "  " << std::left << std::setw(7) << p.name << std::right << std::setw(4)
                  << p.points << std::setw(3) << p.games << '\n';
    }
}

int main()
{
    std::vector<Player> players = {{"Ana", 30, 10}, {"Ben", 45, 12}, {"Cleo", 30, 8},
                                   {"Dev", 12, 3},  {"Eli", 45, 15}, {"Fay", 30, 10}};
    std::sort(players.begin(), players.end(), [](const Player& a, const Player& b) {
        if (a.points != b.points) {
            return a.points > b.points;
        }
        return a.name < b.name;
    });
    print("by points, then name", players);
    // Stability keeps the previous order among equal games: Ana and Fay both have 10 and stay in
    // order of name.
    std::stable_sort(players.begin(), players.end(),
                     [](const Player& a, const Player& b) { return a.games < b.games; });
    print("by games, stable", players);
    std::sort(players.begin(), players.end(), [](const Player& a, const Player& b) {
        // by points per game, compared without division: a.points / a.games > b.points / b.games
        if (a.points * b.games != b.points * a.games) {
            // Valid while games is positive. Ben and Cleo tie, as 45 * 8 and 30 * 12 are both 360,
            // so the name decides; integer division would instead drop the fraction of 3.75.
            return a.points * b.games > b.points * a.games;
        }
        return a.name < b.name;
    });
    print("by points per game", players);
    std::vector<int> numbers = {5, -3, 8, -1, 0, 7, -9, 2};
    // Equal squares fall back to the value itself, so -3 would come before 3. The result is 0 -1 2
    // -3 5 7 8 -9.
    std::sort(numbers.begin(), numbers.end(),
              [](int a, int b) { return a * a < b * b || (a * a == b * b && a < b); });
    std::cout << "by square:";
    for (int n : numbers) {
        std::cout << ' ' << n;
    }
    std::cout << '\n';
    std::vector<std::string> words = {"pear", "fig", "banana", "kiwi", "apple", "date"};
    std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        // Length comes first and the alphabet settles ties: fig, date, kiwi, pear, apple, banana.
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    std::cout << "by length:";
    for (const std::string& w : words) {
        std::cout << ' ' << w;
    }
    std::cout << '\n';
    return 0;
}
