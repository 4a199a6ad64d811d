// salestable: records sales entries, each a salesperson number, a product
// number and an amount of cash, until the sentinel -13 is entered; adds the
// amounts up in a table of four salespersons by five products; then prints
// the table with a total for every product and for every salesperson.
#include <array>
#include <cstddef>
#include <string>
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
constexpr long long sentinel = -13;

// The largest amount an entry may bring, the largest signed 32-bit number.
constexpr long long maxAmount = 2'147'483'647;

// The largest figure of the report, the largest unsigned 32-bit number. The
// cells and totals are unsigned long, which holds at least that; an entry
// that would take a cell or a total past it is invalid.
constexpr unsigned long maxFigure = 4'294'967'295UL;

// Amounts by salesperson, then by product; salesperson 1 and product 1 are
// at index 0.
using SalesTable = std::array<std::array<unsigned long, productCount>, salesPersonCount>;

// Shown before every entry.
constexpr std::string_view entryPrompt =
    "\nEnter salesperson no, product no, total cash earned (enter -13 to exit):\n";

// The report's columns: the row labels and the first salesperson take 26,
// every other salesperson 13, and the bar stands 3 columns after the last.
constexpr int columnWidth = 13;
constexpr int barColumn = 26 + columnWidth * static_cast<int>(salesPersonCount - 1) + 3;
// The header line: the bar and "  Total ($)" after it.
constexpr int reportWidth = barColumn + 11;

// One entry as it was typed: each field keeps its number's true value, and
// a field that was not read stays 0.
struct Entry {
    long long salesPersonNo = 0;
    long long productNo = 0;
    long long totalCash = 0;

    // Where a valid entry goes in the table, and what it adds there.
    std::size_t salesPerson() const { return static_cast<std::size_t>(salesPersonNo - 1); }
    std::size_t product() const { return static_cast<std::size_t>(productNo - 1); }
    unsigned long amount() const { return static_cast<unsigned long>(totalCash); }
};

enum class EntryRead { numbers, invalid, sentinelRead, endOfInput };

// Reads the three fields of an entry, in the order they are typed, and stops
// at a field that holds the sentinel: the fields after it could change
// nothing. A field that is not a number ends the entry, and the rest of its
// line is dropped. A number beyond 64 bits, which no field holds, is read
// and makes the entry invalid.
EntryRead readEntry(Entry& entry)
{
    EntryRead read = EntryRead::numbers;
    for (long long* const field : {&entry.salesPersonNo, &entry.productNo, &entry.totalCash}) {
        switch (console::readNumber(*field)) {
        case console::ReadResult::value:
            if (*field == sentinel) {
                return EntryRead::sentinelRead;
            }
            break;
        case console::ReadResult::outOfRange:
            read = EntryRead::invalid;
            break;
        case console::ReadResult::notANumber:
            console::skipLine();
            return EntryRead::invalid;
        case console::ReadResult::endOfInput:
            return EntryRead::endOfInput;
        }
    }
    return read;
}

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

// An entry is valid when its fields are within their bounds and its amount
// takes neither its product's nor its salesperson's total past maxFigure
// (a cell never exceeds its totals).
bool isValid(const Entry& entry, const SalesTable& sales)
{
    const auto within = [](long long number, long long lowest, long long highest) {
        return number >= lowest && number <= highest;
    };
    if (!within(entry.salesPersonNo, 1, salesPersonCount) ||
        !within(entry.productNo, 1, productCount) || !within(entry.totalCash, 0, maxAmount)) {
        return false;
    }
    return entry.amount() <= maxFigure - productTotal(sales, entry.product()) &&
           entry.amount() <= maxFigure - salesPersonTotal(sales, entry.salesPerson());
}

// Adds a valid entry's amount to its cell.
void book(const Entry& entry, SalesTable& sales)
{
    sales[entry.salesPerson()][entry.product()] += entry.amount();
}

// One row per product, one column per salesperson, the product totals on
// the right and the salesperson totals on the bottom line.
void printReport(const SalesTable& sales)
{
    console::print("\n\n\n%26s", "Person 1");
    for (std::size_t person = 1; person < salesPersonCount; ++person) {
        const std::string name = "Person " + std::to_string(person + 1);
        console::print("%*s", columnWidth, name.c_str());
    }
    console::printWithVerticalBars("%14s", "\xB3  Total ($)");

    // The rule under the names stands one column further right.
    console::print("\n%27s", "----------");
    for (std::size_t person = 1; person < salesPersonCount; ++person) {
        console::print("%*s", columnWidth, "----------");
    }
    console::printWithVerticalBars("%13s", "\xB3 ----------");

    for (std::size_t i = 0; i < productCount; ++i) {
        console::printWithVerticalBars("\n%*s", barColumn, "\xB3");
        console::print("\nProduct %d ($): %11lu", static_cast<int>(i + 1), sales[0][i]);
        for (std::size_t person = 1; person < salesPersonCount; ++person) {
            console::print("%*lu", columnWidth, sales[person][i]);
        }
        console::printWithVerticalBars("  \xB3%10lu", productTotal(sales, i));
    }
    console::printWithVerticalBars("\n%*s", barColumn, "\xB3");
    console::print("\n%s", std::string(reportWidth, '-').c_str());

    console::print("\n\n%14s%12lu", "Total ($):", salesPersonTotal(sales, 0));
    for (std::size_t person = 1; person < salesPersonCount; ++person) {
        console::print("%*lu", columnWidth, salesPersonTotal(sales, person));
    }
    console::print("\n\n\n");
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
        Entry entry;
        const EntryRead read = readEntry(entry);
        // The sentinel in any field ends the entries, whatever the other
        // fields hold; so does the end of input.
        if (read == EntryRead::sentinelRead || read == EntryRead::endOfInput) {
            break;
        }
        if (read == EntryRead::numbers && isValid(entry, sales)) {
            book(entry, sales);
            ++entryCount;
        } else {
            console::print("\n\aInvalid data entry! Please check the boundaries...\n\n");
        }
    }

    // A run without an accepted entry has nothing to report.
    if (entryCount > 0) {
        console::clrscr();
        printReport(sales);
    }
    return console::finish();
}
