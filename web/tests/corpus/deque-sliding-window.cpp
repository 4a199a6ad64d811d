// std::deque at both ends: the largest value in every window, and a rotating queue of turns.
#include <deque>
#include <iostream>
#include <vector>

// Finds the largest value of each window in one pass, keeping only the indices that can still be a
// maximum, so each index enters and leaves the deque at most once. The width must be at least 1.
// Main then uses a deque as a queue of players taking turns.
std::vector<int> windowMaxima(const std::vector<int>& values, std::size_t width)
{
    std::deque<std::size_t> candidates;  // indices, their values decreasing from the front
    std::vector<int> maxima;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // An older value that is no larger can't be a maximum again, since the new one stays in
        // the window longer.
        while (!candidates.empty() && values[candidates.back()] <= values[i]) {
            candidates.pop_back();
        }
        candidates.push_back(i);
        // Adding the width avoids an unsigned subtraction that would wrap for small i.
        if (candidates.front() + width <= i) {
            candidates.pop_front();
        }
        if (i + 1 >= width) {
            maxima.push_back(values[candidates.front()]);
        }
    }
    return maxima;
}

int main()
{
    std::vector<int> values = {1, 3, -1, -3, 5, 3, 6, 7, 2, 2, 1, 8};
    for (std::size_t width : {1u, 3u, 5u}) {
        std::cout << "width " << width << ':';
        for (int m : windowMaxima(values, width)) {
            std::cout << ' ' << m;
        }
        std::cout << '\n';
    }
    std::deque<char> players = {'A', 'B', 'C', 'D'};
    players.push_front('Z');
    players.push_back('E');
    std::cout << "turns:";
    for (int turn = 0; turn < 9; ++turn) {
        char player = players.front();
        players.pop_front();
        std::cout << ' ' << player;
        // Turns 2, 5 and 8 drop B, E and C, which leaves D, Z and A.
        if (turn % 3 != 2) {
            players.push_back(player);  // every third player leaves the game
        }
    }
    std::cout << "\nleft:";
    for (char p : players) {
        std::cout << ' ' << p;
    }
    std::cout << " (" << players.size() << "), [1] = " << players[1] << '\n';
    return 0;
}
