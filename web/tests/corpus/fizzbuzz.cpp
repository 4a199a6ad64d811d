// FizzBuzz: a loop with if, else if and the remainder operator.
#include <iostream>

// Prints 1 to 30, ten to a row, with words in place of multiples of 3 and 5, and counts each word.
int main()
{
    int fizz = 0;
    int buzz = 0;
    int both = 0;
    for (int i = 1; i <= 30; ++i) {
        // Tested first because 15 also passes the tests for 3 and 5.
        if (i % 15 == 0) {
            std::cout << "FizzBuzz";
            ++both;
        } else if (i % 3 == 0) {
            std::cout << "Fizz";
            ++fizz;
        } else if (i % 5 == 0) {
            std::cout << "Buzz";
            ++buzz;
        } else {
            std::cout << i;
        }
        std::cout << (i % 10 == 0 ? '\n' : ' ');
    }
    std::cout << fizz << " Fizz, " << buzz << " Buzz, " << both << " FizzBuzz\n";
    return 0;
}
