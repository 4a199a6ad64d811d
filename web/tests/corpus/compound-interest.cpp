// Compound interest in a loop: savings year by year, and the years until money doubles.
#include <iomanip>
#include <iostream>

// Simulates growth period by period instead of using a formula: yearly savings, doubling times at
// several rates, and monthly payments.
int main()
{
    double balance = 1000.0;
    const double rate = 0.05;
    const double deposit = 100.0;
    std::cout << std::fixed << std::setprecision(2);
    std::cout << "year     interest      balance\n";
    for (int year = 1; year <= 10; ++year) {
        // Interest is taken before the deposit is added: year 1 earns 50.00 and ends at 1150.00.
        double interest = balance * rate;
        balance += interest + deposit;
        std::cout << std::setw(4) << year << std::setw(13) << interest << std::setw(13) << balance
                  << '\n';
    }
    for (double r : {0.01, 0.03, 0.05, 0.07, 0.10}) {
        double money = 1.0;
        int years = 0;
        // Whole years are counted, so 10% takes 8: after 7 the money is about 1.95.
        while (money < 2.0) {
            money *= 1 + r;
            ++years;
        }
        std::cout << "at " << std::setprecision(0) << r * 100 << "% the money doubles in " << years
                  << " years (the rule of 72 says " << std::setprecision(1) << 72 / (r * 100)
                  << ")\n";
    }
    double monthly = 0;
    for (int month = 0; month < 12; ++month) {
        // Each payment starts earning the month after: two months give 50 * 1.005 + 50 = 100.25.
        monthly = monthly * (1 + 0.06 / 12) + 50;
    }
    std::cout << std::setprecision(2) << "50 a month at 6% for a year: " << monthly << '\n';
    return 0;
}
