// A class with private data, public member functions, a constructor, const members and a static.
#include <iomanip>
#include <iostream>
#include <string>
#include <utility>

// Keeps an account's balance in whole cents and changes it only through deposit and withdraw,
// which return false and leave everything untouched when they refuse an amount. Each accepted
// change is also appended to a text history; the opening balance is not. The free function
// transfer combines the two operations, and a static counter shared by all accounts is raised by
// the constructor.
class Account {
public:
    Account(std::string owner, long long openingCents)
        : owner_(std::move(owner)), cents_(openingCents)
    {
        ++opened;
    }

    bool deposit(long long amount)
    {
        if (amount <= 0) {
            return false;
        }
        cents_ += amount;
        history_ += "+" + std::to_string(amount) + " ";
        return true;
    }

    bool withdraw(long long amount)
    {
        if (amount <= 0 || amount > cents_) {
            return false;
        }
        cents_ -= amount;
        history_ += "-" + std::to_string(amount) + " ";
        return true;
    }

    long long balance() const { return cents_; }
    const std::string& owner() const { return owner_; }
    const std::string& history() const { return history_; }

    void print() const
    {
        // setw applies only to the next output, while the fill character stays set and must be put
        // back to a space. 9266 cents print as 92.66, and the zero fill turns 5 cents into 05.
        std::cout << std::left << std::setw(8) << owner_ << std::right << std::setw(6)
                  << cents_ / 100 << '.' << std::setfill('0') << std::setw(2) << cents_ % 100
                  << std::setfill(' ') << '\n';
    }

    static int opened;

private:
    std::string owner_;
    long long cents_;
    std::string history_;
};

// A static member that isn't inline needs this one definition outside the class.
int Account::opened = 0;

bool transfer(Account& from, Account& to, long long amount)
{
    // Withdrawing first means a refusal leaves both accounts unchanged. Success also proves the
    // amount is positive, so the deposit can't be refused.
    if (!from.withdraw(amount)) {
        return false;
    }
    to.deposit(amount);
    return true;
}

int main()
{
    Account ada("Ada", 10000);
    Account alan("Alan", 2550);
    std::cout << std::boolalpha;
    std::cout << "deposit 500 to Ada: " << ada.deposit(500) << '\n';
    std::cout << "deposit -5 to Ada: " << ada.deposit(-5) << '\n';
    std::cout << "withdraw 9999 from Alan: " << alan.withdraw(9999) << '\n';
    std::cout << "transfer 1234 from Ada to Alan: " << transfer(ada, alan, 1234) << '\n';
    // Refused: Alan holds 2550 + 1234 = 3784 by now.
    std::cout << "transfer 5000 from Alan to Ada: " << transfer(alan, ada, 5000) << '\n';
    ada.print();
    alan.print();
    std::cout << ada.owner() << "'s history: " << ada.history() << '\n';
    std::cout << alan.owner() << "'s history: " << alan.history() << '\n';
    std::cout << Account::opened << " accounts, " << ada.balance() + alan.balance()
              << " cents in all\n";
    return 0;
}
