// 1000! exactly, with a vector of decimal digits multiplied by hand, and the sum of its digits.
#include <cstdio>
#include <vector>

// Keeps the growing product as decimal digits in a vector, lowest first, and multiplies it in
// place by each n, so no built-in integer has to hold the value. The printing loops read the
// vector from its far end.
int main()
{
    std::vector<int> digits = {1};  // the lowest digit first
    for (int n = 2; n <= 1000; ++n) {
        int carry = 0;
        for (int& digit : digits) {
            // The carry stays below n, so the product is at most 9 * 1000 + 999.
            int product = digit * n + carry;
            digit = product % 10;
            carry = product / 10;
        }
        // What is left may have several digits, and each goes on as a new highest digit.
        while (carry > 0) {
            digits.push_back(carry % 10);
            carry /= 10;
        }
        if (n == 25 || n == 50) {
            std::printf("%d! = ", n);
            for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
                std::printf("%d", *it);
            }
            std::printf("\n");
        }
    }
    int sum = 0;
    int zeros = 0;
    for (int digit : digits) {
        sum += digit;
    }
    // With the lowest digit first, the trailing zeros are at the front of the vector.
    for (int digit : digits) {
        if (digit != 0) {
            break;
        }
        ++zeros;
    }
    std::printf("1000! has %zu digits, summing to %d, and ends in %d zeros\n", digits.size(), sum,
                zeros);
    std::printf("it begins ");
    for (std::size_t i = 0; i < 20; ++i) {
        std::printf("%d", digits[digits.size() - 1 - i]);
    }
    std::printf("...\n");
    return 0;
}
