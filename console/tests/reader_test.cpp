// The text-mode reader, fed from strings: lines, numbers and what is left
// unread after each.
#include "console/streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "console/console.h"

namespace {

using console::ReadResult;

// What the reader is fed: `text`, at most `chunk` bytes a call, so that lines
// and numbers also cross the ends of the blocks read, as they do when a pipe
// or a terminal gives a few bytes at a time; or `blocks`, one a call, as a
// pipe gives what was written into it in pieces.
struct Input {
    std::string text;
    std::size_t chunk = 0;
    std::vector<std::string> blocks;
    std::size_t at = 0;            // the next byte of the text, or the next block
    std::size_t largestAsked = 0;  // the most bytes the reader has asked for at once
};
Input fed;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the source's

std::size_t giveText(char* buffer, std::size_t size)
{
    fed.largestAsked = std::max(fed.largestAsked, size);
    const std::size_t count = fed.text.copy(buffer, std::min(size, fed.chunk), fed.at);
    fed.at += count;
    return count;
}

std::size_t giveBlocks(char* buffer, std::size_t size)
{
    return fed.at == fed.blocks.size() ? 0 : fed.blocks[fed.at++].copy(buffer, size);
}

void discard(const char* /*bytes*/, std::size_t /*size*/) {}

// The reader starts afresh on `text`, read in blocks of `chunk` bytes at most.
void feed(std::string text, std::size_t chunk = 4096)
{
    fed = Input{};
    fed.text = std::move(text);
    fed.chunk = chunk;
    console::setStreams(giveText, discard, "|");
}

// The reader starts afresh on these blocks, one a read.
void feedBlocks(std::vector<std::string> blocks)
{
    fed = Input{};
    fed.blocks = std::move(blocks);
    console::setStreams(giveBlocks, discard, "|");
}

// Every line the reader gives, until the end of input.
std::vector<std::string> lines()
{
    std::vector<std::string> lines;
    for (std::string line; console::readLine(line);) {
        lines.emplace_back(line);
    }
    return lines;
}

// Each case is read from blocks of one byte, of a few, and of many.
const auto chunkSizes = testing::Values(std::size_t{1}, std::size_t{2}, std::size_t{3},
                                        std::size_t{5}, std::size_t{7}, std::size_t{4096});

// "name_chunk1": the case's name and the size of the blocks it is read in.
template <typename Case>
std::string nameAndChunk(const testing::TestParamInfo<std::tuple<Case, std::size_t>>& test)
{
    return std::string(std::get<0>(test.param).name) + "_chunk" +
           std::to_string(std::get<1>(test.param));
}

struct LinesCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* os)
{
    *os << c.name;
}

class Lines : public testing::TestWithParam<std::tuple<LinesCase, std::size_t>> {};

TEST_P(Lines, AreReadWholeInTextMode)
{
    const auto& [c, chunk] = GetParam();
    feed(c.input, chunk);
    EXPECT_EQ(lines(), c.lines);
}

const LinesCase linesCases[] = {
    {"empty_input", "", {}},
    {"one_line", "abc\n", {"abc"}},
    {"last_line_without_newline", "abc\ndef", {"abc", "def"}},
    {"empty_lines", "\n\nx\n", {"", "", "x"}},
    {"crlf_reads_like_lf", "ab\r\ncd\r\n", {"ab", "cd"}},
    {"every_carriage_return_dropped", "a\rb\r\r\nc", {"ab", "c"}},
    {"lone_carriage_return_is_no_line", "\r", {}},
    {"ctrl_z_ends_input",
     "ab\ncd\x1A"
     "ef\ngh\n",
     {"ab", "cd"}},
    {"ctrl_z_first",
     "\x1A"
     "abc\n",
     {}},
    {"nul_and_high_bytes_kept", std::string("a\0\xB3\xFF\n", 5), {std::string("a\0\xB3\xFF", 4)}},
    {"long_line", std::string(200000, 'x') + "\ny", {std::string(200000, 'x'), "y"}},
};

INSTANTIATE_TEST_SUITE_P(, Lines, testing::Combine(testing::ValuesIn(linesCases), chunkSizes),
                         nameAndChunk<LinesCase>);

TEST(LineReads, EndOfInputLeavesTheLineEmpty)
{
    feed("x");
    std::string line;
    ASSERT_TRUE(console::readLine(line));
    EXPECT_FALSE(console::readLine(line));
    EXPECT_EQ(line, "");
}

TEST(LineReads, SkipLineDropsTheRestOfTheCurrentLine)
{
    feed("12 rest of line\nnext\n");
    long long value = 0;
    ASSERT_EQ(console::readNumber(value), ReadResult::value);
    console::skipLine();
    std::string line;
    ASSERT_TRUE(console::readLine(line));
    EXPECT_EQ(line, "next");
}

constexpr long long lowest = std::numeric_limits<long long>::min();
constexpr long long highest = std::numeric_limits<long long>::max();

struct IntegerCase {
    const char* name;
    std::string input;
    ReadResult result;
    long long value;     // stored when the result is a value
    std::string unread;  // what the next line read gives: the rest after the word
};

void PrintTo(const IntegerCase& c, std::ostream* os)
{
    *os << c.name;
}

class Integers : public testing::TestWithParam<std::tuple<IntegerCase, std::size_t>> {};

// Each case is read first, and after a number of its own line, from a block
// already read.
TEST_P(Integers, ReadTheirTrueValue)
{
    const auto& [c, chunk] = GetParam();
    for (const bool afterANumber : {false, true}) {
        SCOPED_TRACE(afterANumber ? "after a number" : "first");
        feed(afterANumber ? "0\n" + c.input : c.input, chunk);
        long long value = 99;
        if (afterANumber) {
            ASSERT_EQ(console::readNumber(value), ReadResult::value);
            value = 99;
        }
        EXPECT_EQ(console::readNumber(value), c.result);
        EXPECT_EQ(value, c.result == ReadResult::value ? c.value : 99);
        std::string rest;
        console::readLine(rest);
        EXPECT_EQ(rest, c.unread);
    }
}

const IntegerCase integerCases[] = {
    // Values
    {"plain", "42\n", ReadResult::value, 42, ""},
    {"negative", "-13 0 0\n", ReadResult::value, -13, " 0 0"},
    {"plus_sign", "+7\n", ReadResult::value, 7, ""},
    {"white_space_and_newlines_skipped", " \t\n\v\f\r\n  5 x", ReadResult::value, 5, " x"},
    {"leading_zeros", "0007\n", ReadResult::value, 7, ""},
    {"ends_at_a_tab", "7\t8\n", ReadResult::value, 7, "\t8"},
    {"ends_at_the_end_of_input", "9", ReadResult::value, 9, ""},
    {"lowest", "-9223372036854775808\n", ReadResult::value, lowest, ""},
    {"highest", "9223372036854775807\n", ReadResult::value, highest, ""},
    // Too large for the field: read whole, never wrapped
    {"just_above", "9223372036854775808 1\n", ReadResult::outOfRange, 0, " 1"},
    {"just_below", "-9223372036854775809\n", ReadResult::outOfRange, 0, ""},
    {"wraps_to_sentinel_in_64_bits", "18446744073709551603\n", ReadResult::outOfRange, 0, ""},
    {"thirty_digits", "123456789012345678901234567890 9\n", ReadResult::outOfRange, 0, " 9"},
    {"beyond_64_bits_negative", "-99999999999999999999\n", ReadResult::outOfRange, 0, ""},
    // Not numbers: the whole word is read, and nothing after it
    {"word", "abc\n", ReadResult::notANumber, 0, ""},
    {"digits_then_letters", "12abc 7\n", ReadResult::notANumber, 0, " 7"},
    {"thousands_comma", "1,000\n", ReadResult::notANumber, 0, ""},
    {"decimal_fraction", "1.50\n", ReadResult::notANumber, 0, ""},
    {"hexadecimal", "0x10\n", ReadResult::notANumber, 0, ""},
    {"sentinel_with_letters", "-13abc 0 0\n", ReadResult::notANumber, 0, " 0 0"},
    {"digits_then_nul", std::string("5\0 1\n", 5), ReadResult::notANumber, 0, " 1"},
    {"too_large_then_letters", "99999999999999999999x\n", ReadResult::notANumber, 0, ""},
    {"nineteen_digits_then_letter", "1234567890123456789x 5\n", ReadResult::notANumber, 0, " 5"},
    {"sign_alone", "- 5\n", ReadResult::notANumber, 0, " 5"},
    {"two_signs", "+-5\n", ReadResult::notANumber, 0, ""},
    {"decimal_point_first", ".5\n", ReadResult::notANumber, 0, ""},
    {"after_white_space", "  x\ty\n", ReadResult::notANumber, 0, "\ty"},
    // End of input
    {"empty", "", ReadResult::endOfInput, 0, ""},
    {"only_white_space", " \n\n\t", ReadResult::endOfInput, 0, ""},
    {"ctrl_z_before_digits",
     " \x1A"
     "5\n",
     ReadResult::endOfInput, 0, ""},
    {"number_cut_by_ctrl_z",
     "12\x1A"
     "34\n",
     ReadResult::value, 12, ""},
    {"carriage_return_inside_number", "1\r2\n", ReadResult::value, 12, ""},
    {"carriage_returns_only_before_number", "\r\r\r\r\r\r\r\r9 1\n", ReadResult::value, 9, " 1"},
};

INSTANTIATE_TEST_SUITE_P(, Integers, testing::Combine(testing::ValuesIn(integerCases), chunkSizes),
                         nameAndChunk<IntegerCase>);

TEST(IntegerReads, ReadOneAfterAnotherAcrossLines)
{
    feed("2 3\n100\n-13 0 0");
    long long value = 0;
    std::vector<long long> values;
    while (console::readNumber(value) == ReadResult::value) {
        values.push_back(value);
    }
    EXPECT_EQ(values, (std::vector<long long>{2, 3, 100, -13, 0, 0}));
}

// Each number is read first, at the end of the input, and after another
// number, followed by a newline, from the middle of a block already read.
TEST(IntegerReads, SixtyFourBitEdgesAreExact)
{
    const std::tuple<const char*, ReadResult, long long> cases[] = {
        {"999999999999999999", ReadResult::value, 999'999'999'999'999'999},
        {"-999999999999999999", ReadResult::value, -999'999'999'999'999'999},
        {"+1000000000000000000", ReadResult::value, 1'000'000'000'000'000'000},
        {"9223372036854775807", ReadResult::value, highest},
        {"9223372036854775808", ReadResult::outOfRange, 0},
        {"-9223372036854775808", ReadResult::value, lowest},
        {"-9223372036854775809", ReadResult::outOfRange, 0},
        {"18446744073709551616", ReadResult::outOfRange, 0},  // wraps to 0 in 64 bits
        {"0000000000000000000000000000001", ReadResult::value, 1},
    };
    for (const auto& [text, result, expected] : cases) {
        for (const std::string& input : {std::string(text), "0 " + std::string(text) + "\n"}) {
            SCOPED_TRACE(input);
            feed(input);
            long long value = 0;
            if (input.starts_with("0 ")) {
                ASSERT_EQ(console::readNumber(value), ReadResult::value);
            }
            ASSERT_EQ(console::readNumber(value), result);
            EXPECT_EQ(value, expected);
        }
    }
}

// Every number the reader gives until it meets something else, and what
// it met.
std::pair<std::vector<long long>, ReadResult> numbersRead()
{
    std::vector<long long> values;
    long long value = 0;
    ReadResult result = ReadResult::value;
    while ((result = console::readNumber(value)) == ReadResult::value) {
        values.push_back(value);
    }
    return {values, result};
}

// A number that the end of a block cuts, at every place in it, from the
// sign to the white space after it: the part in the block is not taken for
// the number.
TEST(IntegerReads, NumbersCutByTheEndOfABlockAreReadWhole)
{
    const std::pair<std::string, long long> numbers[] = {
        {"123456789012345678", 123'456'789'012'345'678},
        {"-987654321", -987'654'321},
        {"+10", 10},
        {"1234567890123456789", 1'234'567'890'123'456'789},
    };
    for (const auto& [text, number] : numbers) {
        for (std::size_t cut = 1; cut <= text.size(); ++cut) {
            SCOPED_TRACE(text.substr(0, cut) + " | " + text.substr(cut));
            feedBlocks({"0 " + text.substr(0, cut), text.substr(cut) + " 7\n"});
            const auto [values, end] = numbersRead();
            EXPECT_EQ(values, (std::vector<long long>{0, number, 7}));
            EXPECT_EQ(end, ReadResult::endOfInput);
        }
    }
}

// A block shorter than the one before it leaves that block's bytes after
// its own: a number at the end of the short block ends there.
TEST(IntegerReads, ShortBlockEndsWhereItsBytesEnd)
{
    const std::pair<std::vector<std::string>, std::vector<long long>> cases[] = {
        {{"1234567 0\n", "5"}, {1234567, 0, 5}},
        {{"1234567 0\n", "5", " 6"}, {1234567, 0, 5, 6}},
        {{"1 22 333 4444\n", "-5"}, {1, 22, 333, 4444, -5}},
        {{"1\r2\r3\r4 5 6\n"}, {1234, 5, 6}},  // the carriage returns dropped shorten the block
    };
    for (const auto& [blocks, expected] : cases) {
        SCOPED_TRACE(blocks.back());
        feedBlocks(blocks);
        const auto [values, end] = numbersRead();
        EXPECT_EQ(values, expected);
        EXPECT_EQ(end, ReadResult::endOfInput);
    }
}

TEST(IntegerReads, TenThousandDigitsAreReadAsOneNumber)
{
    feed(std::string(10000, '9') + " 8", 1);
    long long value = 0;
    EXPECT_EQ(console::readNumber(value), ReadResult::outOfRange);
    EXPECT_EQ(console::readNumber(value), ReadResult::value);
    EXPECT_EQ(value, 8);
}

// A word of any length, longer than the blocks the source is read in, is
// read whole, number or not, with the next word read as usual after it.
TEST(IntegerReads, WordsOfAnyLengthAreReadWhole)
{
    const std::size_t length = 3 * console::blockSize + 5;
    const std::tuple<const char*, std::string, ReadResult> cases[] = {
        {"digits", std::string(length, '9'), ReadResult::outOfRange},
        {"leading_zeros", std::string(length, '0') + "42", ReadResult::value},
        {"letters", std::string(length, 'x'), ReadResult::notANumber},
        {"nul_bytes", std::string(length, '\0'), ReadResult::notANumber},
        {"digits_then_a_letter", std::string(length, '7') + "x", ReadResult::notANumber},
    };
    for (const auto& [name, word, result] : cases) {
        SCOPED_TRACE(name);
        feed(word + " 8\n", std::numeric_limits<std::size_t>::max());
        long long value = 0;
        EXPECT_EQ(console::readNumber(value), result);
        if (result == ReadResult::value) {
            EXPECT_EQ(value, 42);
        }
        EXPECT_EQ(console::readNumber(value), ReadResult::value);
        EXPECT_EQ(value, 8);
        EXPECT_EQ(fed.largestAsked, console::blockSize);
    }
}

struct FloatCase {
    const char* name;
    std::string input;
    ReadResult result;
    float value;
    std::string unread;
};

void PrintTo(const FloatCase& c, std::ostream* os)
{
    *os << c.name;
}

class Floats : public testing::TestWithParam<std::tuple<FloatCase, std::size_t>> {};

// Compared bit for bit: -0 and 0 are equal as floats, but not here.
TEST_P(Floats, AreRoundedToSinglePrecision)
{
    const auto& [c, chunk] = GetParam();
    feed(c.input, chunk);
    float value = -1.0F;
    EXPECT_EQ(console::readNumber(value), c.result);
    const float expected = c.result == ReadResult::value ? c.value : -1.0F;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(expected))
        << value << " is not " << expected;
    std::string rest;
    console::readLine(rest);
    EXPECT_EQ(rest, c.unread);
}

// Decimal digits far out that decide how a number rounds, or do not.
std::string zeros(std::size_t count)
{
    std::string digits(count, '0');
    return digits;
}

// Halfway between the largest float below 2^-125 and 2^-125, whose mantissa
// is even: 113 significant digits, the most a midpoint has.
const std::string longestMidpoint =
    "2.35098863157965179969661952825801219114152454953107794919171482470342032441990021141009"
    "49256680905818939208984375e-38";
const float belowSmallNormal = std::nextafter(std::ldexp(1.0F, -125), 0.0F);

// 2^-150 and 3 * 2^-150, exactly.
const std::string halfSmallestDenormal =
    "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094"
    "181060791015625e-46";
const std::string threeHalvesSmallestDenormal =
    "2.10194769648722560638559437493487419692039291281477365763560242583468662402879090222995728"
    "2543182373046875e-45";

const FloatCase floatCases[] = {
    // Values
    {"integer", "4\n", ReadResult::value, 4.0F, ""},
    {"fraction", "-2.25 0\n", ReadResult::value, -2.25F, " 0"},
    {"point_first", ".5\n", ReadResult::value, 0.5F, ""},
    {"point_last", "3.\n", ReadResult::value, 3.0F, ""},
    {"negative_zero", "-0 1\n", ReadResult::value, -0.0F, " 1"},
    {"negative_zero_with_digits", "-0.000e5\n", ReadResult::value, -0.0F, ""},
    {"exponent", "1e10\n", ReadResult::value, 1e10F, ""},
    {"signed_exponent", "+25E-1\n", ReadResult::value, 2.5F, ""},
    {"exponent_ends_the_word", "1e2\t3\n", ReadResult::value, 100.0F, "\t3"},
    {"tie_rounds_to_even", "16777217\n", ReadResult::value, 16777216.0F, ""},
    {"just_above_tie_rounds_up", "16777217.0001\n", ReadResult::value, 16777218.0F, ""},
    {"largest_float", "3.4028235e38\n", ReadResult::value, 3.4028235e38F, ""},
    {"too_small_becomes_zero", "1e-50\n", ReadResult::value, 0.0F, ""},
    {"too_small_negative", "-1e-50\n", ReadResult::value, -0.0F, ""},
    {"smallest_denormal", "1.4e-45\n", ReadResult::value, std::numeric_limits<float>::denorm_min(),
     ""},
    // Tiny negative numbers round as their magnitudes do: just above half
    // the smallest denormal, exactly half (a tie, to the even 0), and three
    // halves (a tie, to the even 2^-148).
    {"tiny_negative_rounds_to_denormal", "-7.0064923216240854e-46\n", ReadResult::value,
     -std::numeric_limits<float>::denorm_min(), ""},
    {"tiny_negative_tie_to_zero", "-" + halfSmallestDenormal + "\n", ReadResult::value, -0.0F, ""},
    {"tiny_negative_tie_to_even", "-" + threeHalvesSmallestDenormal + "\n", ReadResult::value,
     -2 * std::numeric_limits<float>::denorm_min(), ""},
    // Just above the midpoint of two floats, by less than a double can
    // hold: rounded once it is the upper one; through double first it
    // would be the midpoint, and then, tie to even, the lower one.
    {"one_rounding_to_single", "16777217.000000001\n", ReadResult::value, 16777218.0F, ""},
    {"one_rounding_near_one", "1.00000005960464477539062500001\n", ReadResult::value, 1.00000012F,
     ""},
    // A tie, broken or not by a digit however far out
    {"tie_with_a_million_zeros", "16777217." + zeros(1'000'000) + "\n", ReadResult::value,
     16777216.0F, ""},
    {"tie_broken_a_million_digits_out", "16777217." + zeros(1'000'000) + "1\n", ReadResult::value,
     16777218.0F, ""},
    {"below_tie_a_million_digits_out", "16777216." + std::string(1'000'000, '9') + "\n",
     ReadResult::value, 16777216.0F, ""},
    {"longest_midpoint_to_even", longestMidpoint + "\n", ReadResult::value, std::ldexp(1.0F, -125),
     ""},
    {"just_below_longest_midpoint",
     longestMidpoint.substr(0, longestMidpoint.size() - 5) + "4e-38\n", ReadResult::value,
     belowSmallNormal, ""},
    // Exponents that move digits into or out of the float's range
    {"leading_zeros_then_exponent", "0." + zeros(300) + "16777217e308\n", ReadResult::value,
     16777216.0F, ""},
    {"trailing_zeros_then_exponent", "16777217" + zeros(300) + "e-300\n", ReadResult::value,
     16777216.0F, ""},
    {"tie_broken_before_exponent", "16777217" + zeros(300) + "1e-301\n", ReadResult::value,
     16777218.0F, ""},
    {"exponent_with_many_digits", "1e" + zeros(100'000) + "2\n", ReadResult::value, 100.0F, ""},
    {"tiny_times_huge_exponent", "0." + zeros(100'000) + "25e100001\n", ReadResult::value, 2.5F,
     ""},
    {"many_digits", "0." + zeros(5000) + "1\n", ReadResult::value, 0.0F, ""},
    {"zero_with_huge_exponent", "0e99999999999999999999\n", ReadResult::value, 0.0F, ""},
    {"negative_exponent_beyond_64_bits", "1e-99999999999999999999 2\n", ReadResult::value, 0.0F,
     " 2"},
    {"negative_number_exponent_beyond_64_bits", "-5e-99999999999999999999\n", ReadResult::value,
     -0.0F, ""},
    // Out of range
    {"beyond_float", "3.5e38\n", ReadResult::outOfRange, 0, ""},
    {"beyond_float_negative", "-3.5e38\n", ReadResult::outOfRange, 0, ""},
    {"just_beyond_largest", "3.40282357e38\n", ReadResult::outOfRange, 0, ""},
    {"huge_exponent", "1e99999\n", ReadResult::outOfRange, 0, ""},
    {"exponent_beyond_64_bits", "1e99999999999999999999 2\n", ReadResult::outOfRange, 0, " 2"},
    {"signed_exponent_beyond_64_bits", "1e+99999999999999999999\n", ReadResult::outOfRange, 0, ""},
    {"million_digit_integer", "1" + zeros(1'000'000) + "\n", ReadResult::outOfRange, 0, ""},
    // Not numbers: the whole word is read, and nothing after it
    {"infinity", "inf\n", ReadResult::notANumber, 0, ""},
    {"nan", "nan 1\n", ReadResult::notANumber, 0, " 1"},
    {"point_alone", ". 5\n", ReadResult::notANumber, 0, " 5"},
    {"sign_point", "-.x\n", ReadResult::notANumber, 0, ""},
    {"point_then_exponent", ".e5\n", ReadResult::notANumber, 0, ""},
    {"exponent_alone", "e5 1\n", ReadResult::notANumber, 0, " 1"},
    {"sign_then_exponent", "-E5\n", ReadResult::notANumber, 0, ""},
    {"comma_decimal", ",5\n", ReadResult::notANumber, 0, ""},
    {"comma_after_digits", "1,5\n", ReadResult::notANumber, 0, ""},
    {"hexadecimal", "0x10\n", ReadResult::notANumber, 0, ""},
    {"point_then_letter", "3.x\n", ReadResult::notANumber, 0, ""},
    {"e_without_digits", "1e\n", ReadResult::notANumber, 0, ""},
    {"e_sign_without_digits", "5e+ 1\n", ReadResult::notANumber, 0, " 1"},
    {"two_points", "2.5.1\n", ReadResult::notANumber, 0, ""},
    {"letter_after_exponent", "1e5x\n", ReadResult::notANumber, 0, ""},
    {"letter_after_a_million_digits", std::string(1'000'000, '5') + "x 1\n", ReadResult::notANumber,
     0, " 1"},
    // End of input
    {"end", "  \n", ReadResult::endOfInput, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(, Floats, testing::Combine(testing::ValuesIn(floatCases), chunkSizes),
                         nameAndChunk<FloatCase>);

}  // namespace
