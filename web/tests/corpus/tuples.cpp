// std::tuple and std::pair: make_tuple, std::get by index and type, std::tie, and comparison.
#include <algorithm>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

// Returns several results in one tuple, which main takes apart with std::tie, before showing
// access by index and type, sorting and joining. values must not be empty, since its first element
// starts both least and greatest.
std::tuple<int, int, double> statistics(const std::vector<int>& values)
{
    int least = values[0];
    int greatest = values[0];
    int sum = 0;
    for (int v : values) {
        least = std::min(least, v);
        greatest = std::max(greatest, v);
        sum += v;
    }
    return std::make_tuple(least, greatest,
                           static_cast<double>(sum) / static_cast<double>(values.size()));
}

int main()
{
    std::tuple<std::string, int, char> record("Ada", 1815, 'L');
    // Access by type compiles only when that type occurs once in the tuple.
    std::cout << std::get<0>(record) << ' ' << std::get<1>(record) << ' ' << std::get<char>(record)
              << '\n';
    std::get<1>(record) += 21;
    std::cout << "changed: " << std::get<int>(record) << ", size "
              << std::tuple_size_v<decltype(record)> << '\n';

    int least = 0;
    int greatest = 0;
    double mean = 0;
    // tie makes a tuple of references, so the assignment writes to the three variables: 2, 9 and
    // 25 / 5 = 5.
    std::tie(least, greatest, mean) = statistics({7, 2, 9, 4, 3});
    std::cout << "least " << least << ", greatest " << greatest << ", mean " << mean << '\n';
    std::tie(std::ignore, greatest, std::ignore) = statistics({1, 100});
    std::cout << "greatest alone: " << greatest << '\n';

    std::vector<std::tuple<int, std::string, double>> rows = {
        {2, "beta", 1.5}, {1, "gamma", 0.5}, {2, "alpha", 9.0}, {1, "gamma", 0.25}};
    // Tuples compare element by element. Both rows of rank 1 are named gamma, so their weights
    // decide and 0.25 comes before 0.5.
    std::sort(rows.begin(), rows.end());
    for (const auto& [rank, name, weight] : rows) {
        std::cout << rank << ' ' << name << ' ' << weight << '\n';
    }
    std::pair<int, int> a{1, 2};
    std::pair<int, int> b = std::make_pair(1, 3);
    std::cout << std::boolalpha << "(1, 2) < (1, 3): " << (a < b) << ", swapped a: (" << a.second
              << ", " << a.first << ")\n";
    // The result holds an int, a char and a string, printed together as 1xend.
    auto joined = std::tuple_cat(std::make_tuple(1, 'x'), std::make_tuple(std::string("end")));
    std::cout << "tuple_cat: " << std::get<0>(joined) << std::get<1>(joined) << std::get<2>(joined)
              << '\n';
    return 0;
}
