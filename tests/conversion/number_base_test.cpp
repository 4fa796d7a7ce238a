/*
 * Checks conversions between decimal, hexadecimal and binary notation, mainly through a table of
 * rows that each run convert_number_base once. A row gives both a numeric input and a text field:
 * the decimal rows leave the text empty, while the hexadecimal and binary rows are read from the
 * text. The outcome is compared in two halves, what the input side shows and what the result side
 * shows, together with the numbers to be stored. Separate tests then exercise read_digits,
 * write_digits and find_number_base directly.
 */
#include "conversion/number_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vexio {
namespace {

using B = NumberBase;

// One call and its expected outcome. Rows that expect no digits leave that member as an empty
// string, because Converts looks at it only for ResultShow::Digits.
struct BaseCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    B from;
    B to;
    double input_value;
    const char* input_field;
    InputShow input;
    ResultShow result;
    const char* digits;  // for ResultShow::Digits
    double result_value;
    // The number expected to be stored for the input side afterwards. Successful rows from a text
    // field expect 0 whatever went in, such as 7 with "A0", while the refused row of 33 binary
    // ones keeps its 3.
    double new_input_value;
};

class BaseTable : public testing::TestWithParam<BaseCase> {};

TEST_P(BaseTable, Converts) {
    const BaseCase& c = GetParam();
    // The fourth argument is 0 in each row, so an expected result_value other than 0, such as 255
    // for binary 11111111, must come from the conversion itself.
    const BaseOutcome o = convert_number_base(c.from, c.to, c.input_value, 0, c.input_field);
    EXPECT_EQ(o.input, c.input);
    EXPECT_EQ(o.result, c.result);
    if (c.result == ResultShow::Digits) {
        EXPECT_EQ(o.digits, c.digits);
    }
    EXPECT_EQ(o.result_value, c.result_value);
    EXPECT_EQ(o.input_value, c.new_input_value);
}

// This is 2^32, one more than the largest decimal input the table accepts for hexadecimal or
// binary: 4294967295 gives FFFFFFFF or 32 ones, and the next whole number is too large.
constexpr double big = 4294967296.0;
// Rows keep only the pointer from c_str(), so the string has static storage to outlive them; a
// temporary would leave the pointers dangling.
const std::string f33(33, '1');

// Digits are weighed by place without checking them against the base, so "17" read as binary
// counts 1 * 2 + 7 = 9. Lower-case hexadecimal letters count zero, hence "ff" asks for a number
// just as an empty field does. From hexadecimal to binary, 33 digits still fit: "1FFFFFFFF" is a
// one and eight groups of four ones, whereas one more F is refused. Copying hexadecimal to
// hexadecimal keeps the text as typed, leading blank included.
INSTANTIATE_TEST_SUITE_P(
    Notations, BaseTable,
    testing::Values(BaseCase{"DecimalToHex255", B::Decimal, B::Hexadecimal, 255, "",
                             InputShow::Number, ResultShow::Digits, "FF", 0, 255},
                    BaseCase{"DecimalToHexLargest", B::Decimal, B::Hexadecimal, 4294967295.0, "",
                             InputShow::Number, ResultShow::Digits, "FFFFFFFF", 0, 4294967295.0},
                    BaseCase{"DecimalToHexTooLarge", B::Decimal, B::Hexadecimal, big, "",
                             InputShow::EntryEcho, ResultShow::TooLarge, "", 0, big},
                    BaseCase{"DecimalToHexDropsTheFraction", B::Decimal, B::Hexadecimal, 255.9, "",
                             InputShow::Number, ResultShow::Digits, "FF", 0, 255.9},
                    BaseCase{"DecimalToHexBelowOneIsEmpty", B::Decimal, B::Hexadecimal, 0.5, "",
                             InputShow::Number, ResultShow::Digits, "", 0, 0.5},
                    BaseCase{"DecimalToHexExactPower", B::Decimal, B::Hexadecimal, 4096, "",
                             InputShow::Number, ResultShow::Digits, "1000", 0, 4096},
                    BaseCase{"DecimalToHexZeroAsksForANumber", B::Decimal, B::Hexadecimal, 0, "",
                             InputShow::EnterNumber, ResultShow::Keep, "", 0, 0},
                    BaseCase{"DecimalToBinaryLargest", B::Decimal, B::Binary, 4294967295.0, "",
                             InputShow::Number, ResultShow::Digits,
                             "11111111111111111111111111111111", 0, 4294967295.0},
                    BaseCase{"DecimalToBinaryTooLarge", B::Decimal, B::Binary, big, "",
                             InputShow::Number, ResultShow::TooLarge, "", 0, big},
                    BaseCase{"DecimalToBinaryHuge", B::Decimal, B::Binary, 1e300, "",
                             InputShow::Number, ResultShow::TooLarge, "", 0, 1e300},
                    BaseCase{"DecimalToBinaryNegative", B::Decimal, B::Binary, -3, "",
                             InputShow::EnterNumber, ResultShow::Keep, "", 0, -3},
                    BaseCase{"DecimalToDecimal", B::Decimal, B::Decimal, 12.5, "",
                             InputShow::EntryEcho, ResultShow::Number, "", 12.5, 12.5},
                    BaseCase{"HexA0ToBinary", B::Hexadecimal, B::Binary, 7, "A0", InputShow::Keep,
                             ResultShow::Digits, "10100000", 0, 0},
                    BaseCase{"HexThirtyThreeOnes", B::Hexadecimal, B::Binary, 0, "1FFFFFFFF",
                             InputShow::Keep, ResultShow::Digits, f33.c_str(), 0, 0},
                    BaseCase{"HexOneDigitTooMany", B::Hexadecimal, B::Binary, 0, "1FFFFFFFFF",
                             InputShow::Keep, ResultShow::TooLarge, "", 0, 0},
                    BaseCase{"HexWithLeadingBlank", B::Hexadecimal, B::Decimal, 0, " 1F",
                             InputShow::Keep, ResultShow::Number, "", 31, 0},
                    BaseCase{"HexLowerCaseCountsZero", B::Hexadecimal, B::Decimal, 0, "ff",
                             InputShow::EnterNumber, ResultShow::Keep, "", 0, 0},
                    BaseCase{"HexToDecimalTooLargeKeepsTheSum", B::Hexadecimal, B::Decimal, 0,
                             "100000000", InputShow::Keep, ResultShow::TooLarge, "", big, 0},
                    BaseCase{"HexToHexCopiesTheText", B::Hexadecimal, B::Hexadecimal, 0, " 1F",
                             InputShow::Keep, ResultShow::Digits, " 1F", 0, 0},
                    BaseCase{"Binary1010ToDecimal", B::Binary, B::Decimal, 5, "1010",
                             InputShow::Keep, ResultShow::Number, "", 10, 0},
                    BaseCase{"BinaryZerosAskForANumber", B::Binary, B::Decimal, 0, "000",
                             InputShow::EnterNumber, ResultShow::Keep, "", 0, 0},
                    BaseCase{"EmptyFieldAsksForANumber", B::Binary, B::Hexadecimal, 0, "",
                             InputShow::EnterNumber, ResultShow::Keep, "", 0, 0},
                    BaseCase{"BinarySevenCountsSeven", B::Binary, B::Decimal, 0, "17",
                             InputShow::Keep, ResultShow::Number, "", 9, 0},
                    BaseCase{"BinaryToHex", B::Binary, B::Hexadecimal, 3, "11111111",
                             InputShow::Keep, ResultShow::Digits, "FF", 255, 0},
                    BaseCase{"BinaryToHexTooLarge", B::Binary, B::Hexadecimal, 3, f33.c_str(),
                             InputShow::Keep, ResultShow::TooLarge, "", 0, 3},
                    BaseCase{"BinaryToBinary", B::Binary, B::Binary, 3, "101", InputShow::Keep,
                             ResultShow::Digits, "101", 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Long input must end in a refusal instead of digits or an infinite stored number.
TEST(NumberBase, PastesOfAnyLengthAreSafe) {
    // 5000 F digits stand for nearly 16^5000, far above the double limit of about 1.8e308, so the
    // running sum becomes infinite.
    const std::string hex = std::string(5000, 'F');
    // A one and 5000 zeros is 2^5000, which overflows a double as well.
    const std::string binary = "1" + std::string(5000, '0');
    EXPECT_TRUE(std::isinf(read_digits(hex, 16)));
    EXPECT_TRUE(std::isinf(read_digits(binary, 2)));
    // A sum beyond the double range is no result at all: the values given come back.
    for (B to : {B::Decimal, B::Binary}) {
        const BaseOutcome o = convert_number_base(B::Hexadecimal, to, 0, 0, hex);
        EXPECT_EQ(o.result, ResultShow::TooLarge);
        EXPECT_TRUE(o.beyond_range);
        EXPECT_EQ(o.result_value, 0);
    }
    for (B to : {B::Decimal, B::Hexadecimal}) {
        const BaseOutcome o = convert_number_base(B::Binary, to, 0, 0, binary);
        EXPECT_EQ(o.result, ResultShow::TooLarge);
        EXPECT_TRUE(o.beyond_range);
        EXPECT_EQ(o.result_value, 0);
    }
    // Too large to show but a double all the same: the sum is kept, as it is not refused.
    const BaseOutcome kept = convert_number_base(B::Hexadecimal, B::Decimal, 0, 0, "100000000");
    // "100000000" is 16^8 = 2^32: refused for display, yet finite, so beyond_range stays false and
    // result_value carries the sum.
    EXPECT_FALSE(kept.beyond_range);
    EXPECT_EQ(kept.result_value, 4294967296.0);
    // Neither infinity nor NaN has digits, so write_digits must return no value for them.
    EXPECT_FALSE(write_digits(INFINITY, 2));
    EXPECT_FALSE(write_digits(NAN, 16));
}

// The digits of base^k in base: a one followed by k zeros.
std::string power_digits(int k) {
    // One character more than k, since the leading one stands before the k zeros: k = 3 gives
    // "1000".
    std::string digits(static_cast<std::size_t>(k) + 1, '0');
    digits.front() = '1';
    return digits;
}

// Powers are where a miscounted number of places shows first, as an extra zero or a digit equal to
// the base. Doubles hold these powers of two and sixteen exactly, so the texts can be compared
// without tolerance.
TEST(NumberBase, WritesEveryPowerOfTheBaseWithValidDigits) {
    double v = 1;
    for (int k = 0; k < 32; ++k, v *= 2) {
        EXPECT_EQ(write_digits(v, 2), power_digits(k));
    }
    v = 1;
    // Runs up to 16^11, well past 2^32, so the eight-digit limit of the table belongs to
    // convert_number_base and not to write_digits.
    for (int k = 0; k < 12; ++k, v *= 16) {
        EXPECT_EQ(write_digits(v, 16), power_digits(k));
        // One below a power is all F digits: 16^2 - 1 = 255 gives "FF". At k = 0 the value is 0,
        // whose text is empty.
        EXPECT_EQ(write_digits(v - 1, 16), std::string(static_cast<std::size_t>(k), 'F'));
    }
}

// A name is looked up without saying its language; one that fits no base yields no value.
TEST(NumberBase, NamesInEveryLanguage) {
    EXPECT_EQ(find_number_base("esadecimali"), B::Hexadecimal);
    EXPECT_EQ(find_number_base("Binärzahlen"), B::Binary);
    EXPECT_EQ(find_number_base("decimal"), B::Decimal);
    EXPECT_FALSE(find_number_base("octal"));
}

}  // namespace
}  // namespace vexio
