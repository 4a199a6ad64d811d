// A day at a bank with two tellers, customers coming and served at random (a seeded std::mt19937).
#include <cstdio>
#include <queue>
#include <random>

int main()
{
    std::mt19937 generator(99);
    const int minutes = 8 * 60;
    std::queue<int> waiting;  // the minute each waiting customer arrived
    int busyUntil[2] = {0, 0};
    int served = 0;
    long long totalWait = 0;
    int longestWait = 0;
    std::size_t longestQueue = 0;
    for (int minute = 0; minute < minutes; ++minute) {
        if (generator() % 10 < 4) {  // a customer comes in 4 minutes of 10
            waiting.push(minute);
        }
        if (minute % 120 == 0 && generator() % 2 == 0) {  // now and then a group of three
            for (int i = 0; i < 3; ++i) {
                waiting.push(minute);
            }
        }
        for (int& teller : busyUntil) {
            if (teller <= minute && !waiting.empty()) {
                int wait = minute - waiting.front();
                waiting.pop();
                totalWait += wait;
                longestWait = wait > longestWait ? wait : longestWait;
                ++served;
                teller = minute + 2 + static_cast<int>(generator() % 5);  // 2 to 6 minutes to serve
            }
        }
        if (waiting.size() > longestQueue) {
            longestQueue = waiting.size();
        }
        if (minute % 60 == 59) {
            std::printf("hour %d: %3d served, %2zu waiting\n", minute / 60 + 1, served,
                        waiting.size());
        }
    }
    std::printf("%d customers served, %zu still waiting at closing\n", served, waiting.size());
    std::printf("average wait %.2f minutes, longest %d, longest queue %zu\n",
                served > 0 ? static_cast<double>(totalWait) / served : 0.0, longestWait,
                longestQueue);
    return 0;
}
