// A menu in a do-while loop that reads choices until the user quits, with a switch on each choice.
#include <iostream>

// Keeps a balance in a local variable and changes it by commands read from standard input, one
// letter at a time, with an amount after a deposit or withdrawal. The final balance is printed
// whether the user quits or the input ends.
int main()
{
    int balance = 100;
    char choice = ' ';
    do {
        std::cout << "[d]eposit [w]ithdraw [b]alance [q]uit: ";
        // At the end of the input no new choice arrives, so the loop has to stop here.
        if (!(std::cin >> choice)) {
            break;
        }
        std::cout << '\n';
        int amount = 0;
        switch (choice) {
        case 'd':
            std::cin >> amount;
            balance += amount;
            std::cout << "deposited " << amount << '\n';
            break;
        case 'w':
            std::cin >> amount;
            if (amount > balance) {
                std::cout << "not enough money for " << amount << '\n';
            } else {
                balance -= amount;
                std::cout << "withdrew " << amount << '\n';
            }
            break;
        case 'b':
            std::cout << "balance: " << balance << '\n';
            break;
        case 'q':
            std::cout << "goodbye\n";
            // This leaves only the switch; the loop ends through its own condition.
            break;
        default:
            std::cout << "unknown choice '" << choice << "'\n";
        }
    } while (choice != 'q');
    std::cout << "final balance: " << balance << '\n';
    return 0;
}
