// floatsum: each number is read in single precision, a float, and the sum
// is added up in double precision, which keeps more digits than a float.
#include "console/console.h"

namespace {

constexpr console::Program program = {
    "floatsum",
    "a floating-point sum",
    "Adds up four numbers in floating point and prints the sum with four decimals.",
};

constexpr int valueCount = 4;

// Asks for value number i until a number comes: after text that is not a
// number, or a number beyond the range of float, the rest of that line is
// dropped and the same prompt shown again. Gives false at the end of input.
bool readValue(int i, float& tmp)
{
    for (;;) {
        console::print("\nEnter %d. float value: ", i);
        switch (console::readNumber(tmp)) {
        case console::ReadResult::value:
            return true;
        case console::ReadResult::notANumber:
        case console::ReadResult::outOfRange:
            console::skipLine();
            break;
        case console::ReadResult::endOfInput:
            return false;
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    console::start(program, argc, argv);

    double sum = 0.0;
    console::clrscr();
    for (int i = 1; i <= valueCount; ++i) {
        float tmp = 0.0F;
        if (!readValue(i, tmp)) {
            break;  // the sum of the values read so far
        }
        sum += static_cast<double>(tmp);
    }
    console::print("\n\nThe sum of all: %.4f\n\n", sum);
    return console::finish();
}
