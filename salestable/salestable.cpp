// salestable: sales entries checked against their bounds until a sentinel
// ends them, added up in a two-dimensional table, and printed as a ruled
// report with a total for every product and every salesperson.
#include <array>
#include <cstddef>
#include <limits>

#include "console/console.h"

namespace {

constexpr console::Program program = {
    "salestable",
    "a sentinel loop",
    "Takes sales entries until the sentinel is typed and prints a ruled table of them with totals.",
};

constexpr int salesPersonCount = 4;
constexpr int productCount = 5;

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

// One entry as it was typed: each field keeps its number's true value (one
// beyond 64 bits stands as the largest), and a field not read stays 0.
struct Entry {
    long long salesPersonNo = 0;
    long long productNo = 0;
    long long totalCash = 0;
};

enum class EntryRead { numbers, invalid, sentinelRead, endOfInput };

// Reads one field of an entry, and gives numbers while the entry goes on,
// else what ends it: the sentinel, text that is not a number (the rest of
// its line is dropped) or the end of input. A number beyond 64 bits, which
// no field holds, stands as the largest 64-bit number, beyond every field's
// bounds: the entry is invalid, and the next field is read.
EntryRead readField(long long& field)
{
    switch (console::readNumber(field)) {
    case console::ReadResult::value:
        return field == sentinel ? EntryRead::sentinelRead : EntryRead::numbers;
    case console::ReadResult::outOfRange:
        field = std::numeric_limits<long long>::max();
        return EntryRead::numbers;
    case console::ReadResult::notANumber:
        console::skipLine();
        return EntryRead::invalid;
    case console::ReadResult::endOfInput:
        break;
    }
    return EntryRead::endOfInput;
}

// Reads the three fields of an entry in the order they are typed, up to a
// field that ends the entry: the fields after it could change nothing.
EntryRead readEntry(Entry& entry)
{
    EntryRead read = readField(entry.salesPersonNo);
    if (read == EntryRead::numbers) {
        read = readField(entry.productNo);
    }
    if (read == EntryRead::numbers) {
        read = readField(entry.totalCash);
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

// Adds the entry's amount to its cell, and gives true, when the entry is
// valid: its fields are within their bounds and its amount takes neither
// its product's nor its salesperson's total past maxFigure (a cell never
// exceeds its totals). An invalid entry changes nothing.
bool book(const Entry& entry, SalesTable& sales)
{
    if (entry.salesPersonNo < 1 || entry.salesPersonNo > salesPersonCount || entry.productNo < 1 ||
        entry.productNo > productCount || entry.totalCash < 0 || entry.totalCash > maxAmount) {
        return false;
    }
    const auto salesPerson = static_cast<std::size_t>(entry.salesPersonNo - 1);
    const auto product = static_cast<std::size_t>(entry.productNo - 1);
    const auto amount = static_cast<unsigned long>(entry.totalCash);
    if (amount > maxFigure - productTotal(sales, product) ||
        amount > maxFigure - salesPersonTotal(sales, salesPerson)) {
        return false;
    }
    sales[salesPerson][product] += amount;
    return true;
}

// The report, written out as it stands on the screen for four salespersons:
// one row per product, the product totals right of the bar and the
// salesperson totals on the bottom line.
void printReport(const SalesTable& sales)
{
    static_assert(salesPersonCount == 4, "the report's rows are written out for four salespersons");
    console::printWithVerticalBars(
        "\n\n\n"
        "                  Person 1     Person 2     Person 3     Person 4  \xB3  Total ($)\n"
        "                 ----------   ----------   ----------   ---------- \xB3 ----------\n");
    for (std::size_t i = 0; i < productCount; ++i) {
        console::printWithVerticalBars(
            "                                                                   \xB3\n"
            "Product %d ($):%12lu%13lu%13lu%13lu  \xB3%10lu\n",
            static_cast<int>(i + 1), sales[0][i], sales[1][i], sales[2][i], sales[3][i],
            productTotal(sales, i));
    }
    console::printWithVerticalBars(
        "                                                                   \xB3\n"
        "-------------------------------------------------------------------------------\n"
        "\n"
        "    Total ($):%12lu%13lu%13lu%13lu\n\n\n",
        salesPersonTotal(sales, 0), salesPersonTotal(sales, 1), salesPersonTotal(sales, 2),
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
        console::print(
            "\nEnter salesperson no, product no, total cash earned (enter -13 to exit):\n");
        Entry entry;
        const EntryRead read = readEntry(entry);
        // The sentinel in any field ends the entries, whatever the other
        // fields hold; so does the end of input.
        if (read == EntryRead::sentinelRead || read == EntryRead::endOfInput) {
            break;
        }
        if (read == EntryRead::numbers && book(entry, sales)) {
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
