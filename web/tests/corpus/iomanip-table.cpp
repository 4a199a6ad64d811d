// <iomanip> formats a table: setw, left and right, setfill, fixed, scientific, hex and showpos.
#include <iomanip>
#include <iostream>
#include <string>

// Prints a small price table and then a series of number formats, all through manipulators on
// std::cout. A width set by setw lasts for one output item only, while fill, alignment, base,
// precision and notation stay in force until changed. So each section either inherits what the one
// before left behind or puts it back itself, and moving a line can change the output of later
// ones.
int main()
{
    struct Row {
        std::string name;
        int quantity;
        double price;
    };
    const Row rows[] = {
        {"widget", 12, 3.5}, {"gadget", 3, 129.99}, {"gizmo", 150, 0.15}, {"doohickey", 1, 2500}};
    std::cout << std::left << std::setw(12) << "item" << std::right << std::setw(6) << "qty"
              << std::setw(12) << "price" << std::setw(12) << "total" << '\n';
    // The 42 dashes match the column widths, 12 + 6 + 12 + 12. The fill goes back to a space at
    // once, or the rows below would be padded with dashes.
    std::cout << std::setfill('-') << std::setw(42) << "" << std::setfill(' ') << '\n';
    double sum = 0;
    std::cout << std::fixed << std::setprecision(2);
    for (const Row& row : rows) {
        double total = row.quantity * row.price;
        sum += total;
        std::cout << std::left << std::setw(12) << row.name << std::right << std::setw(6)
                  << row.quantity << std::setw(12) << row.price << std::setw(12) << total << '\n';
    }
    // Right alignment, fixed and two decimals still hold from the rows, so 2954.47 ends under the
    // total column.
    std::cout << std::setw(42) << sum << '\n';
    std::cout << std::setprecision(3) << "fixed: " << 1234.5678 << ", ";
    std::cout << std::scientific << "scientific: " << 1234.5678 << ", ";
    // Precision now counts significant digits, not decimals: with 3 this prints 1.23e+03.
    std::cout << std::defaultfloat << "default: " << 1234.5678 << '\n';
    std::cout << std::setprecision(6) << "default with 6: " << 1234.5678 << ", " << 0.000012345
              << ", " << 1e20 << '\n';
    // Prints ff, 0xff and 0XFF. The base prefix is off again before the octal 64, which appears as
    // plain 100.
    std::cout << "hex " << std::hex << 255 << ", with base " << std::showbase << 255 << ", upper "
              << std::uppercase << 255 << std::nouppercase << std::noshowbase << std::dec
              << ", octal " << std::oct << 64 << std::dec << '\n';
    // Zero gets a plus sign too: +5 -5 +0.
    std::cout << std::showpos << "signs: " << 5 << ' ' << -5 << ' ' << 0 << std::noshowpos << '\n';
    // Gives 000042 and 0003.142; the width counts the decimal point as well.
    std::cout << "zero-padded: " << std::setfill('0') << std::setw(6) << 42 << ", " << std::setw(8)
              << std::fixed << std::setprecision(3) << 3.14159 << std::setfill(' ') << '\n';
    std::cout << std::boolalpha << true << ' ' << false << std::noboolalpha << ' ' << true << '\n';
    // With internal, the padding goes between sign and digits: the minus, seven spaces, then 42.
    std::cout << "[" << std::setw(10) << std::internal << -42 << "]\n";
    return 0;
}
