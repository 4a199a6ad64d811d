// Checks the brackets of each input line with a std::stack, saying where the first mistake is.
#include <iostream>
#include <stack>
#include <string>

// Reads lines until the input ends and gives each a verdict, using a fresh stack of the brackets
// still open. The scan stops at the first mistake, because the loop runs only while the verdict is
// "balanced". Brackets left on the stack after a full scan are reported last.
int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::stack<std::pair<char, std::size_t>> open;
        std::string verdict = "balanced";
        for (std::size_t i = 0; i < line.size() && verdict == "balanced"; ++i) {
            char c = line[i];
            if (c == '(' || c == '[' || c == '{') {
                // The index is kept for the message; positions are printed from 1.
                open.push({c, i});
            } else if (c == ')' || c == ']' || c == '}') {
                char wanted = c == ')' ? '(' : c == ']' ? '[' : '{';
                if (open.empty()) {
                    verdict = "unexpected " + std::string(1, c) + " at " + std::to_string(i + 1);
                } else if (open.top().first != wanted) {
                    // Starting with a std::string makes each + join text. For "(]" this reads "(
                    // at 1 closed by ] at 2".
                    verdict = std::string(1, open.top().first) + " at " +
                              std::to_string(open.top().second + 1) + " closed by " + c + " at " +
                              std::to_string(i + 1);
                } else {
                    open.pop();
                }
            }
        }
        if (verdict == "balanced" && !open.empty()) {
            verdict = std::to_string(open.size()) + " left open, the last at " +
                      std::to_string(open.top().second + 1);
        }
        std::cout << line << "  ->  " << verdict << '\n';
    }
    return 0;
}
