/*
 * Tests the conversion between numbers and their plain text in both directions. text_to_number
 * reads as much of the start of a text as forms a number and reports overflow beside the value.
 * number_to_text writes 15 significant digits with a blank or a minus in front. The last test
 * joins the two, because text written by one must be readable by the other.
 */
#include "core/text_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace vexio {
namespace {

// The value expected on overflow, with the sign of the text: reading stops at the largest double
// and sets the flag instead of giving infinity.
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadRow {
    const char* name;
    std::string text;
    double value;
    bool overflow = false;
};

// Some rows hold 300 or 400 digits, so the text is cut to 40 characters to keep failure messages
// readable.
std::ostream& operator<<(std::ostream& os, const ReadRow& r) {
    return os << r.name << ": \"" << r.text.substr(0, 40) << "\"";
}

class TextToNumberTest : public testing::TestWithParam<ReadRow> {};

// The value is compared exactly, not within a tolerance, so rows such as 0.1 also check correct
// rounding. Zero and minus zero compare equal, so the sign of a zero result is not tested.
TEST_P(TextToNumberTest, Reads) {
    const ReadRow& r = GetParam();
    const TextNumber n = text_to_number(r.text);
    EXPECT_EQ(n.value, r.value);
    EXPECT_EQ(n.overflow, r.overflow);
}

// Blanks, tabs and line feeds are skipped even inside a number, so "1 E - 2" is 0.01, but a
// carriage return, a comma or a second point ends it. An exponent without digits is ignored: "1E+"
// is 1. The text 1.79769313486232E+308 lies slightly above the largest double, yet it reads as
// that double without overflow, because number_to_text writes the largest double this way. The
// slightly larger 1.797693134862325E+308 does overflow.
const ReadRow kReadRows[] = {
    {"Empty", "", 0},
    {"NotANumber", "abc", 0},
    {"LeadingBlank", " 42", 42},
    {"CommaEndsNumber", "1,5", 1},
    {"SecondPointEndsNumber", "1.2.3", 1.2},
    {"DateReadsDay", "12/05/1999", 12},
    {"Negative", "-1234.5", -1234.5},
    {"PlusSign", "+7", 7},
    {"BlanksInsideSkipped", "1 2 3", 123},
    {"TabsAndLineFeedsSkipped", "\t-\n5", -5},
    {"CarriageReturnEnds", "42\r\n7", 42},
    {"TrailingTextIgnored", "  42abc", 42},
    {"LeadingZeros", "000123", 123},
    {"PointOnly", ".", 0},
    {"SignOnly", "-", 0},
    {"PointFirst", ".5", 0.5},
    {"PointLast", "5.", 5},
    {"ExponentE", "1E3", 1000},
    {"ExponentLowerNegative", "1e-3", 0.001},
    {"ExponentD", "2D2", 200},
    {"ExponentLowerDSigned", "2d+2", 200},
    {"ExponentWithoutDigits", "1E", 1},
    {"ExponentSignWithoutDigits", "1E+", 1},
    {"ExponentBlanks", "1 E - 2", 0.01},
    {"DecimalIsCorrectlyRounded", "0.1", 0.1},
    {"TieRoundsToEven", "9007199254740993", 9007199254740992.0},
    {"LongFraction", "0.333333333333333333333333", 1.0 / 3},
    {"Hex", "&H1F", 31},
    {"HexLowerCase", "&hff", 255},
    {"HexIsNeverNegative", "&HFFFF", 65535},
    {"HexBlanks", " &H 1F", 31},
    {"HexStopsAtNonDigit", "&H1G", 1},
    {"HexWithoutDigits", "&H", 0},
    {"Octal", "&O17", 15},
    {"OctalLowerCase", "&o777", 511},
    {"OctalStopsAtEight", "&O78", 7},
    {"AmpersandAlone", "&X1", 0},
    {"LargestDouble", "1.7976931348623157E308", kMax},
    {"LargestDoubleAsCopied", " 1.79769313486232E+308", kMax},
    {"NegativeLargestDoubleAsCopied", "-1.79769313486232E+308", -kMax},
    {"PastLargestDoubleAsCopied", "1.797693134862325E+308", kMax, true},
    {"SmallestSubnormal", "4.9406564584124654E-324", 4.9406564584124654e-324},
    {"UnderflowIsZero", "1E-400", 0},
    {"ZeroWithHugeExponent", "0E999999", 0},
    {"Overflow", "1E400", kMax, true},
    {"NegativeOverflow", "-1E400", -kMax, true},
    {"OverflowJustPastLargest", "1.8E308", kMax, true},
    {"OverflowByExponentDigits", "1E99999999999999999999", kMax, true},
    {"OverflowByIntegerDigits", "1" + std::string(400, '0'), kMax, true},
    {"UnderflowByFractionDigits", "." + std::string(400, '0') + "1", 0},
    {"HexOverflow", "&H" + std::string(300, 'F'), kMax, true},
    {"HexBeyondFiftyThreeBits", "&H20000000000001", 9007199254740992.0},
};

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, TextToNumberTest, testing::ValuesIn(kReadRows),
                         [](const auto& row) { return std::string(row.param.name); });

struct WriteRow {
    const char* name;
    double value;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const WriteRow& r) {
    return os << r.name;
}

class NumberToTextTest : public testing::TestWithParam<WriteRow> {};

TEST_P(NumberToTextTest, Writes) {
    EXPECT_EQ(number_to_text(GetParam().value), GetParam().text);
}

// The form is chosen after rounding to 15 digits: 999999999999999.9 rounds up to 1E+15 and takes
// an exponent, while 0.00009999999999999999 rounds up to .0001 and takes none. The zero before the
// point is left out, and the exponent has at least two digits. Minus zero is written like zero,
// with a blank.
const WriteRow kWriteRows[] = {
    {"Half", 0.5, " .5"},
    {"NegativeHalf", -0.5, "-.5"},
    {"Negative", -1234.5, "-1234.5"},
    {"Zero", 0, " 0"},
    {"NegativeZero", -0.0, " 0"},
    {"Integer", 42, " 42"},
    {"TrailingZerosKept", 100, " 100"},
    {"DateValue", 12.051999, " 12.051999"},
    {"FifteenDigitSum", 0.1 + 0.2, " .3"},
    {"Third", 1.0 / 3, " .333333333333333"},
    {"NegativeTwoThirds", -2.0 / 3, "-.666666666666667"},
    {"FifteenNines", 999999999999999, " 999999999999999"},
    {"ExponentAtTenToFifteen", 1e15, " 1E+15"},
    {"RoundsUpIntoExponentForm", 999999999999999.9, " 1E+15"},
    {"TenToTwenty", 1e20, " 1E+20"},
    {"ExponentMantissa", 123456789012345678.0, " 1.23456789012346E+17"},
    {"TenToMinusFive", 0.00001, " 1E-05"},
    {"TenToMinusFour", 0.0001, " .0001"},
    {"RoundsUpOutOfExponentForm", 0.00009999999999999999, " .0001"},
    {"SmallMantissa", -1.5e-7, "-1.5E-07"},
    {"LargestDouble", kMax, " 1.79769313486232E+308"},
    {"Subnormal", 4.9406564584124654e-324, " 4.94065645841247E-324"},
    {"PositiveInfinity", kInf, " Inf"},
    {"NegativeInfinity", -kInf, "-Inf"},
    {"NotANumber", std::nan(""), "NaN"},
};

INSTANTIATE_TEST_SUITE_P(Rows, NumberToTextTest, testing::ValuesIn(kWriteRows),
                         [](const auto& row) { return std::string(row.param.name); });

// Single precision keeps seven significant digits instead of 15. 1234567 still fits and stays
// plain, while 12345678 needs eight, so it is rounded and written with an exponent.
TEST(NumberToText, SinglePrecision) {
    EXPECT_EQ(number_to_text_single(36.8698976f), " 36.8699");
    EXPECT_EQ(number_to_text_single(1234567.0f), " 1234567");
    EXPECT_EQ(number_to_text_single(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(number_to_text_single(-0.5f), "-.5");
    EXPECT_EQ(number_to_text_single(0.00001f), " 1E-05");
}

TEST(NumberToText, ReadsBackToTheSameText) {
    // What is copied in one window must paste as the same number in another.
    for (double v : {1234.5, -0.5, 1.0 / 3, 1e-300, -kMax, 4.9406564584124654e-324, 1e15, 0.0001,
                     123456789.123456789}) {
        // The texts are compared, not the doubles, since 15 digits do not identify a double: 1.0 /
        // 3 is written as .333333333333333 and reads back as a slightly different number that
        // gives the same text. The row with -kMax needs the reader to accept a text just past the
        // range.
        const std::string text = number_to_text(v);
        const TextNumber back = text_to_number(text);
        EXPECT_FALSE(back.overflow) << text;
        EXPECT_EQ(number_to_text(back.value), text);
    }
}

}  // namespace
}  // namespace vexio
