// salestable: records sales entries, each a salesperson number, a product
// number and an amount of cash, until the sentinel -13 is entered; adds the
// amounts up in a table of four salespersons by five products; then prints
// the table with a total for every product and for every salesperson.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/console.h"

namespace {

constexpr console::Program program = {
    "salestable",
    "Takes sales entries, each a salesperson number (1 to 4), a product number\n"
    "(1 to 5) and an amount of cash, until -13 is entered; then prints a ruled\n"
    "table of the amounts with a total for each product and each salesperson.\n"
    "It reads the entries from standard input, three numbers each.",
};

constexpr std::size_t salesPersonCount = 4;
constexpr std::size_t productCount = 5;

// Any field of an entry equal to the sentinel ends the entry phase.
constexpr int sentinel = -13;

// Shown before every entry; written as it is, since it holds no conversion.
constexpr std::string_view entryPrompt =
    "\nEnter salesperson no, product no, total cash earned (enter -13 to exit):\n";

// The largest figure that the report's columns and the 32-bit table hold.
// An entry that would take a cell or a total past it is invalid.
constexpr unsigned long maxFigure = 4'294'967'295UL;

// Amounts by salesperson, then by product; salesperson 1 and product 1 are
// at index 0.
using SalesTable = std::array<std::array<unsigned long, productCount>, salesPersonCount>;

unsigned long productTotal(const SalesTable& sales, std::size_t product)
{
    unsigned long total = 0;
    for (const auto& salesPerson : sales) {
        total += salesPerson[product];
    }
    return total;
}

unsigned long salesPersonTotal(const SalesTable& sales, std::size_t salesPerson)
{
    unsigned long total = 0;
    for (const unsigned long amount : sales[salesPerson]) {
        total += amount;
    }
    return total;
}

bool inBounds(int salesPersonNo, int productNo, long totalCash)
{
    return salesPersonNo >= 1 && salesPersonNo <= static_cast<int>(salesPersonCount) &&
           productNo >= 1 && productNo <= static_cast<int>(productCount) && totalCash >= 0;
}

// Whether `amount` can be added to a cell without taking its product's or
// its salesperson's total past maxFigure; a cell never exceeds its totals.
bool fitsReport(const SalesTable& sales, std::size_t salesPerson, std::size_t product,
                unsigned long amount)
{
    return amount <= maxFigure - productTotal(sales, product) &&
           amount <= maxFigure - salesPersonTotal(sales, salesPerson);
}

enum class EntryRead { complete, notANumber, endOfInput };

// Reads the three fields of an entry in order, stopping at the first that
// is not a number or at the end of input. A field that was not read, or
// whose number is too large for its type, stays 0; `allFit` is cleared when
// a number was too large.
EntryRead readEntry(std::int16_t& salesPersonNo, std::int16_t& productNo, std::int32_t& totalCash,
                    bool& allFit)
{
    EntryRead read = EntryRead::complete;
    const auto readField = [&](auto& field) {
        if (read != EntryRead::complete) {
            return;
        }
        switch (console::readNumber(field)) {
        case console::ReadResult::value:
            break;
        case console::ReadResult::outOfRange:
            allFit = false;
            break;
        case console::ReadResult::notANumber:
            read = EntryRead::notANumber;
            break;
        case console::ReadResult::endOfInput:
            read = EntryRead::endOfInput;
            break;
        }
    };
    readField(salesPersonNo);
    readField(productNo);
    readField(totalCash);
    return read;
}

// One row per product, one column per salesperson, the product totals on
// the right and the salesperson totals on the bottom line.
void printReport(const SalesTable& sales)
{
    console::printRuled("\n\n\n%26s%13s%13s%13s%14s", "Person 1", "Person 2", "Person 3",
                        "Person 4", "\xB3  Total ($)");
    console::printRuled("\n%27s%13s%13s%13s%13s", "----------", "----------", "----------",
                        "----------", "\xB3 ----------");
    for (std::size_t i = 0; i < productCount; ++i) {
        console::printRuled("\n%68s", "\xB3");
        console::printRuled("\nProduct %d ($): %11lu%13lu%13lu%13lu  \xB3%10lu",
                            static_cast<int>(i + 1), sales[0][i], sales[1][i], sales[2][i],
                            sales[3][i], productTotal(sales, i));
    }
    console::printRuled("\n%68s", "\xB3");
    console::print("\n%s%s", "----------------------------------------",
                   "---------------------------------------");
    console::print("\n\n%14s%12lu%13lu%13lu%13lu\n\n\n", "Total ($):", salesPersonTotal(sales, 0),
                   salesPersonTotal(sales, 1), salesPersonTotal(sales, 2),
                   salesPersonTotal(sales, 3));
}

}  // namespace

int main(int argc, char* argv[])
{
    console::start(program, argc, argv);

    SalesTable sales{};
    long long entryCount = 0;

    console::clrscr();
    for (;;) {
        console::write(entryPrompt);

        std::int16_t salesPersonNo = 0;
        std::int16_t productNo = 0;
        std::int32_t totalCash = 0;
        bool allFit = true;
        const EntryRead read = readEntry(salesPersonNo, productNo, totalCash, allFit);

        // The sentinel in any field read so far ends the entry phase, whatever
        // the other fields hold; so does the end of input.
        if (read == EntryRead::endOfInput || salesPersonNo == sentinel || productNo == sentinel ||
            totalCash == sentinel) {
            break;
        }
        if (read == EntryRead::notANumber) {
            console::skipLine();
        }

        if (read == EntryRead::complete && allFit &&
            inBounds(salesPersonNo, productNo, totalCash)) {
            const auto salesPerson = static_cast<std::size_t>(salesPersonNo - 1);
            const auto product = static_cast<std::size_t>(productNo - 1);
            const auto amount = static_cast<unsigned long>(totalCash);
            if (fitsReport(sales, salesPerson, product, amount)) {
                sales[salesPerson][product] += amount;
                ++entryCount;
                continue;
            }
        }
        console::print("\n\aInvalid data entry! Please check the boundaries...\n\n");
    }

    // A run without an accepted entry has nothing to report.
    if (entryCount > 0) {
        console::clrscr();
        printReport(sales);
    }
    return console::finish();
}
