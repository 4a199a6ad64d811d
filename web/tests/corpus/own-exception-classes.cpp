// Exception classes of our own, in a hierarchy under std::exception, caught by their base class.
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

// Builds a small family of exceptions and shows how the order of handlers sorts them. withdraw
// checks the lock, then has parseAmount read the text, then checks the funds, and changes the
// balance only after all three pass. A failure therefore leaves the balance as it was, and main
// carries on with the next request. The inherited constructors let derived classes hand a finished
// message to std::runtime_error, which supplies what().
class BankError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps the shortfall as a number beside the message, so a handler need not take the text apart:
// 500 wanted from 70 gives 430.
class InsufficientFunds : public BankError {
public:
    InsufficientFunds(int balance, int wanted)
        : BankError("cannot take " + std::to_string(wanted) + " from " + std::to_string(balance)),
          shortBy_(wanted - balance)
    {
    }
    int shortBy() const { return shortBy_; }

private:
    int shortBy_;
};

class AccountLocked : public BankError {
public:
    explicit AccountLocked(const std::string& owner)
        : BankError("the account of " + owner + " is locked")
    {
    }
};

// Derives straight from std::exception, so a BankError handler does not catch it. It must supply
// its own what().
class ParseError : public std::exception {
public:
    explicit ParseError(std::string text)
        : message_("cannot read \"" + std::move(text) + "\" as an amount")
    {
    }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    // what() returns a pointer into this string, so the text has to live as long as the exception
    // object.
    std::string message_;
};

int parseAmount(const std::string& text)
{
    // The empty test is needed because find_first_not_of finds nothing wrong in an empty text.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        throw ParseError(text);
    }
    return std::stoi(text);
}

void withdraw(int& balance, const std::string& text, bool locked)
{
    if (locked) {
        throw AccountLocked("Ada");
    }
    int amount = parseAmount(text);
    if (amount > balance) {
        throw InsufficientFunds(balance, amount);
    }
    balance -= amount;
}

int main()
{
    int balance = 100;
    // In turn: 70 left, short by 430, unreadable, locked, 0 left, short by 1.
    const std::vector<std::pair<std::string, bool>> requests = {
        {"30", false}, {"500", false}, {"12x", false}, {"20", true}, {"70", false}, {"1", false}};
    // Handlers are tried from top to bottom, so the most derived type comes first; with BankError
    // on top, shortBy() would never be reached.
    for (const auto& [text, locked] : requests) {
        try {
            withdraw(balance, text, locked);
            std::cout << "took " << text << ", balance " << balance << '\n';
        } catch (const InsufficientFunds& e) {
            std::cout << "insufficient funds: " << e.what() << " (short by " << e.shortBy()
                      << ")\n";
        } catch (const BankError& e) {
            std::cout << "bank error: " << e.what() << '\n';
        } catch (const std::exception& e) {
            std::cout << "error: " << e.what() << '\n';
        }
    }
    return 0;
}
