/*
 * Checks the text shown for a number, chiefly the choice between fixed and scientific notation,
 * grouping and rounding. Each table row names a formatter member, the decimals, the value and the
 * expected text, and runs through both the string version and the heap-free version. Two further
 * tests tie the plain function to the main display member and measure the longest possible fixed
 * text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "core/display_formatter.h"

namespace vexio {
namespace {

// The first character groups thousands, the second separates the decimals.
constexpr NumberFormat kEnglish{U',', U'.'};
constexpr NumberFormat kItalian{U'.', U','};
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

// The last two members have defaults, so most rows can stop after the expected text.
struct DisplayRow {
    const char* name;
    const FormatterMember* member;
    int decimals;
    bool sci;
    double value;
    const char* text;
    NumberFormat nf = kEnglish;
    // Decimals used only for the lower switch to scientific notation. With limit 1 and four
    // decimals, 0.05 is not above 0.1 and turns scientific, while 0.5 prints as "0.5000". At -1
    // the kMain rows switch at ten to the minus decimals.
    int limit_decimals = -1;
};

// GoogleTest uses this to describe a failing row.
std::ostream& operator<<(std::ostream& os, const DisplayRow& r) {
    return os << r.name << ": d=" << r.decimals << " sci=" << r.sci << " v=" << r.value;
}

class DisplayTest : public testing::TestWithParam<DisplayRow> {};

TEST_P(DisplayTest, ShowsText) {
    const DisplayRow& r = GetParam();
    EXPECT_EQ(member_format(r.value, *r.member, r.decimals, r.sci, r.nf, r.limit_decimals), r.text);
    // The heap-free variant must agree.
    EXPECT_EQ(
        member_format_text(r.value, *r.member, r.decimals, r.sci, r.nf, r.limit_decimals).view(),
        r.text);
}

const FormatterMember* const kMain = &kMainDisplayFormatter;
const FormatterMember* const kRegister = &kRegisterFormatter;
const FormatterMember* const kMemories = &kMemoriesFormatter;
const FormatterMember* const kConversion = &kConversionFormatter;
const FormatterMember* const kComplex = &kComplexFormatter;
const FormatterMember* const kRoot = &kEquationRootFormatter;
const FormatterMember* const kCoefficient = &kEquationCoefficientFormatter;

// With d decimals the main display is fixed for -999·10^(17-d) <= v < 10^(20-d): at d = 2 it ends
// at 1e18, at d = 9 at 1e11. Hence 999.1e15 is fixed but -999.1e15 is scientific. Near zero,
// values up to 10^-d switch as well, yet zero itself stays fixed. Scientific text has two decimals
// whatever d is. Rounding starts from fifteen digits: 2.675 is stored slightly below that value
// but still shows 2.68.
const DisplayRow kDisplayRows[] = {
    {"ZeroFixed", kMain, 2, false, 0, "0.00"},
    {"ZeroScientific", kMain, 2, true, 0, "0.00E00"},
    {"NegativeZeroFixed", kMain, 2, false, -0.0, "0.00"},
    {"NegativeZeroScientific", kMain, 2, true, -0.0, "0.00E00"},
    {"Grouping", kMain, 2, false, 1234.5, "1,234.50"},
    {"NegativeGrouping", kMain, 2, false, -1234.5, "-1,234.50"},
    {"Italian", kMain, 2, false, 1234.56, "1.234,56", kItalian},
    {"ItalianScientific", kMain, 2, true, 1234.56, "1,23E+03", kItalian},
    {"D0TrailingSeparator", kMain, 0, false, 3.6, "4."},
    {"D0NotAboveOneIsScientific", kMain, 0, false, 0.4, "4.00E-01"},
    {"D0ExactlyOneIsScientific", kMain, 0, false, 1, "1.00E+00"},
    {"TinyIsScientific", kMain, 2, false, 0.005, "5.00E-03"},
    {"ExactlyLimitIsScientific", kMain, 2, false, 0.01, "1.00E-02"},
    {"NegativeExactlyLimitIsScientific", kMain, 2, false, -0.01, "-1.00E-02"},
    {"JustAboveLimitIsFixed", kMain, 2, false, 0.011, "0.01"},
    {"D9FixedBelowLimit", kMain, 9, false, 12345678901, "12,345,678,901.000000000"},
    {"D9ScientificAtLimit", kMain, 9, false, 123456789012, "1.23E+11"},
    {"D8FixedBelowLimit", kMain, 8, false, 123456789012, "123,456,789,012.00000000"},
    {"D8ScientificAtLimit", kMain, 8, false, 1234567890123, "1.23E+12"},
    {"MainFixedAtTenToThirteen", kMain, 2, false, 1e13, "10,000,000,000,000.00"},
    {"MainFixedTwelveNines", kMain, 2, false, 999999999999, "999,999,999,999.00"},
    {"RegisterScientificAtTenToThirteen", kRegister, 2, false, 1e13, "1.00E+13"},
    {"RegisterFixedTwelveNines", kRegister, 2, false, 999999999999, "999,999,999,999.00"},
    {"MemoriesScientificAtTenToThirteen", kMemories, 2, false, 1e13, "1.00E+13"},
    {"AsymmetricPositiveFixed", kMain, 2, false, 999.1e15, "999,100,000,000,000,000.00"},
    {"AsymmetricNegativeScientific", kMain, 2, false, -999.1e15, "-9.99E+17"},
    {"NegativeWholeBoundFixed", kMain, 2, false, -999e15, "-999,000,000,000,000,000.00"},
    {"MainLimitIsScientific", kMain, 2, false, 1e18, "1.00E+18"},
    {"CarryIntoTens", kMain, 2, false, 9.995, "10.00"},
    {"CarryIntoThousands", kMain, 2, false, 999.995, "1,000.00"},
    {"CarryOpensThousandsGroup", kMain, 2, false, 999999.999, "1,000,000.00"},
    {"ScientificCarry", kMain, 2, true, 9.995e5, "1.00E+06"},
    {"FifteenDigitHalf", kMain, 2, false, 2.675, "2.68"},
    {"LargestDouble", kMain, 2, false, kMax, "1.80E+308"},
    {"NegativeLargestDouble", kMain, 2, false, -kMax, "-1.80E+308"},
    {"Subnormal", kMain, 2, false, 4.9406564584124654e-324, "4.94E-324"},
    {"PositiveInfinity", kMain, 2, false, kInf, "Inf"},
    {"NegativeInfinity", kMain, 2, true, -kInf, "-Inf"},
    {"NotANumber", kMain, 2, false, std::nan(""), "NaN"},
    {"SciMainFive", kMain, 2, true, 5, "5.00E+00"},
    {"SciRegisterFive", kRegister, 2, true, 5, "5.00E+00"},
    {"SciMemoriesFive", kMemories, 7, true, 5, "5.00E+00"},
    {"SciConversionFive", kConversion, 0, true, 5, "5.00E+00"},
    {"SciComplexFive", kComplex, 2, true, 5, "5.00E+00"},
    {"SciRootFive", kRoot, 2, true, 5, "5.00E+00"},
    {"SciCoefficientFive", kCoefficient, 2, true, 5, "5.00E+00"},
    // Bound 6, scale 11 - d: fixed for -9999·10^(11-d) <= v < 10^(15-d).
    {"ConversionFixedBelowLimit", kConversion, 2, false, 9.999e12, "9,999,000,000,000.00"},
    {"ConversionScientificAtLimit", kConversion, 2, false, 1e13, "1.00E+13"},
    {"ConversionNegativeBoundFixed", kConversion, 2, false, -9.999e12, "-9,999,000,000,000.00"},
    {"ConversionNegativePastBound", kConversion, 2, false, -9.9995e12, "-1.00E+13"},
    {"ConversionLimitFollowsMainDecimals", kConversion, 4, false, 0.05, "5.00E-02", kEnglish, 1},
    {"ConversionPatternFollowsOwnDecimals", kConversion, 4, false, 0.5, "0.5000", kEnglish, 1},
    {"ComplexClearsTiny", kComplex, 2, false, 1e-11, "0.00"},
    {"ComplexClearsTinyNegative", kComplex, 2, false, -1e-11, "0.00"},
    {"ComplexKeepsSmall", kComplex, 2, false, 1e-9, "1.00E-09"},
    {"RootKeepsTiny", kRoot, 2, false, 1e-11, "1.00E-11"},
    {"CoefficientTwoDecimalsWhateverD", kCoefficient, 5, false, 1234.5678, "1,234.57"},
    {"CoefficientFiveDigitsScientific", kCoefficient, 5, false, 12345, "1.23E+04"},
    {"CoefficientNegativeFourDigitsFixed", kCoefficient, 0, false, -9999, "-9,999.00"},
    {"CoefficientLimitFollowsD", kCoefficient, 5, false, 0.000001, "1.00E-06"},
};

INSTANTIATE_TEST_SUITE_P(Rows, DisplayTest, testing::ValuesIn(kDisplayRows),
                         [](const auto& row) { return std::string(row.param.name); });

// The scale 17 - d and the bound 5 are the main member's own settings. Changing them there without
// changing this call makes the two disagree, for instance at -999.1e15 with two decimals.
TEST(DisplayFormat, PlainSignatureMatchesMainDisplayMember) {
    for (int d = 0; d <= 9; ++d) {
        for (double v : {0.0, 3.6, -1234.5, 1e15, -999.1e15, 0.001, 1e300}) {
            EXPECT_EQ(display_format(v, d, false, 17 - d, 5, kEnglish),
                      member_format(v, kMainDisplayFormatter, d, false, kEnglish))
                << d << " " << v;
        }
    }
}

TEST(DisplayFormat, LargestDoubleFitsWithWideSeparators) {
    // A bound that never switches: every double in fixed notation, 4-byte separators.
    const DisplayParams p{.decimals = 9, .limit_decimals = 9, .scale = 0, .bound = 1000};
    // Both separators are characters that take four bytes in UTF-8, the longest possible, so this
    // text is the worst case for the fixed storage of DisplayText.
    const DisplayText t = display_format_text(-kMax, p, {U'\U0001F600', U'\U0001F600'});
    // Minus sign, 309 whole digits, 102 group separators from (309 - 1) / 3, the decimal separator
    // and nine decimals: 1 + 309 + 408 + 4 + 9 = 731 bytes.
    EXPECT_EQ(t.size, 1u + 309u + 102u * 4u + 4u + 9u);
    // 309 is a multiple of three, so the first group is full and no separator comes before the
    // fourth digit.
    EXPECT_EQ(t.view().substr(0, 4), "-179");
}

}  // namespace
}  // namespace vexio
