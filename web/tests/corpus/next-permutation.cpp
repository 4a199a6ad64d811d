// std::next_permutation in dictionary order, and the shortest round trip by trying every order.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

// Runs do-while loops over std::next_permutation, which rearranges a sequence in place and returns
// false once it has wrapped round to sorted order. Each sequence therefore starts sorted, and the
// body runs before the first step so that the starting order counts too. The last loop measures a
// round trip for each order of towns 1 to 5 and keeps the shortest.
int main()
{
    std::string letters = "abc";
    do {
        std::cout << letters << ' ';
    } while (std::next_permutation(letters.begin(), letters.end()));
    // The failing last call has already put the letters back in sorted order, so this prints abc.
    std::cout << "\nback to " << letters << '\n';

    // Equal elements are not told apart, so this gives 4! / (2! * 2!) = 6 orderings, not 24.
    std::vector<int> repeated = {1, 1, 2, 2};
    int count = 0;
    do {
        ++count;
    } while (std::next_permutation(repeated.begin(), repeated.end()));
    std::cout << count << " distinct orderings of 1 1 2 2\n";

    std::string word = "dcba";
    std::prev_permutation(word.begin(), word.end());
    std::cout << "the ordering before dcba: " << word << '\n';

    // The distances between six towns; the shortest round trip from town 0.
    const int distance[6][6] = {
        {0, 12, 29, 22, 13, 24}, {12, 0, 19, 3, 25, 6},  {29, 19, 0, 21, 23, 28},
        {22, 3, 21, 0, 4, 5},    {13, 25, 23, 4, 0, 16}, {24, 6, 28, 5, 16, 0},
    };
    // Town 0 is left out because it is fixed as start and end, which leaves 5! = 120 orders to
    // try.
    std::vector<int> order = {1, 2, 3, 4, 5};
    std::vector<int> best;
    // -1 means no tour has been measured yet, so the first one is accepted whatever its length.
    int shortest = -1;
    int tried = 0;
    do {
        // The two legs that touch town 0 come first and the loop adds those between. For 1 2 3 4 5
        // that is 12 + 24 = 36, then 19 + 21 + 4 + 16 makes 96.
        int length = distance[0][order.front()] + distance[order.back()][0];
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            length += distance[order[i]][order[i + 1]];
        }
        ++tried;
        // A tour and its reverse have the same length here; the strict comparison keeps whichever
        // came first.
        if (shortest < 0 || length < shortest) {
            shortest = length;
            best = order;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    std::cout << "tried " << tried << " tours; the shortest is " << shortest << ": 0";
    for (int town : best) {
        std::cout << " " << town;
    }
    std::cout << " 0\n";
    return 0;
}
