// The standard containers, pairs, tuples and an optional, and structured
// bindings over them.
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <stack>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

// find returns the index of the first match, or an empty optional. main fills the containers,
// unpacks a pair, a tuple and map entries with structured bindings, and reports on them in a
// single printf.
std::optional<int> find(const std::vector<int>& values, int wanted)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == wanted)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

int main()
{
    std::vector<int> primes{2, 3, 5};
    primes.push_back(7);
    std::vector<char> letters{'a', 'b', 'c'};
    std::map<std::string, int> ages{{"ada", 36}, {"alan", 41}};
    ages["grace"] = 85;
    // A set keeps its elements unique and sorted, whatever order they are listed in.
    std::set<int> seen{3, 1, 2};
    std::unordered_map<int, int> squares{{2, 4}};
    std::queue<int> waiting;
    waiting.push(1);
    waiting.push(2);
    std::stack<int> plates;
    plates.push(9);
    std::deque<int> both{1, 2};
    both.push_front(0);
    std::pair<int, double> point{1, 2.5};
    std::tuple<int, char, bool> record{7, 'x', true};
    // 4 isn't among 2 3 5 7, so missing is empty; 5 is at index 2.
    const std::optional<int> missing = find(primes, 4);
    const std::optional<int> found = find(primes, 5);
    int total = 0;
    for (const auto& [name, age] : ages) {
        // Age plus name length: 39 + 45 + 90 = 174.
        total += age + static_cast<int>(name.size());
    }
    auto [x, y] = point;
    const auto [number, letter, flag] = record;
    // squares[2] finds the stored 4; [] on an absent key would insert a 0. x + y is a double, 3.5,
    // hence %g.
    std::printf("%d %d %zu %zu %d %d %zu %d %g %d %c %d %d %d %d\n", total, primes.back(),
                letters.size(), seen.size(), squares[2], waiting.front(), plates.size(),
                both.front(), x + y, number, letter, flag ? 1 : 0, missing.has_value() ? 1 : 0,
                found.value_or(-1), static_cast<int>(both.size()));
    return 0;
}
