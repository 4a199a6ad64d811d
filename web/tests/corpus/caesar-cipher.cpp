// The Caesar cipher: letters shifted round the alphabet and back, and a shift cracked by counting.
#include <iostream>
#include <string>

std::string shift(const std::string& text, int by)
{
    std::string result = text;
    by = ((by % 26) + 26) % 26;
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>('a' + (c - 'a' + by) % 26);
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>('A' + (c - 'A' + by) % 26);
        }
    }
    return result;
}

// The shift that makes 'e', the commonest letter of English, the commonest letter of the text.
int guessShift(const std::string& text)
{
    int counts[26] = {};
    for (char c : text) {
        if (c >= 'a' && c <= 'z') {
            ++counts[c - 'a'];
        } else if (c >= 'A' && c <= 'Z') {
            ++counts[c - 'A'];
        }
    }
    int commonest = 0;
    for (int i = 1; i < 26; ++i) {
        if (counts[i] > counts[commonest]) {
            commonest = i;
        }
    }
    return (commonest - ('e' - 'a') + 26) % 26;
}

int main()
{
    const std::string message =
        "Meet me near the old tree at seven, and keep the secret between the three of us!";
    for (int key : {3, 13, -1}) {
        std::string secret = shift(message, key);
        std::cout << "shift " << key << ": " << secret << '\n';
        std::cout << "back:     " << shift(secret, -key) << '\n';
    }
    std::string unknown = shift(message, 11);
    int guess = guessShift(unknown);
    std::cout << "guessed shift " << guess << ": " << shift(unknown, -guess) << '\n';
    return 0;
}
