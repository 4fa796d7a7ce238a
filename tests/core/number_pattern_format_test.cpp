/*
 * Renders numbers through patterns of up to three sections, split by semicolons, and compares the
 * text exactly. A table of rows drives one parameterized test that hands format_pattern the
 * pattern as text. The plain tests after it check the digits of the largest double, parse a
 * pattern first to render into a short buffer, and inspect parsed sections during compilation.
 * Patterns are written with comma and point throughout; the characters that come out are chosen by
 * the NumberFormat passed along.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "core/number_pattern.h"

namespace vexio {
namespace {

constexpr NumberFormat kEnglish{U',', U'.'};
constexpr NumberFormat kItalian{U'.', U','};
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

struct PatternRow {
    const char* name;
    const char* pattern;
    double value;
    const char* text;
    // Last and with a default, so that a row may end after its text and is then rendered with the
    // English separators.
    NumberFormat nf = kEnglish;
};

// GoogleTest finds this by argument-dependent lookup and prints the row with it on a failure, so
// it has to stay in the namespace of PatternRow.
std::ostream& operator<<(std::ostream& os, const PatternRow& r) {
    return os << r.name << ": \"" << r.pattern << "\" " << r.value;
}

class PatternTest : public testing::TestWithParam<PatternRow> {};

TEST_P(PatternTest, Renders) {
    const PatternRow& r = GetParam();
    EXPECT_EQ(format_pattern(r.value, std::string_view(r.pattern), r.nf), r.text);
}

// The sections serve positive, negative and zero values in that order. The point is printed even
// though no decimals follow it, hence "1,234." for 1234.
constexpr const char* kFixed0 = "#,##0.;-#,##0.;#,##0.";
constexpr const char* kFixed2 = "#,##0.00;-#,##0.00;#,##0.00";
// E+ prints the sign of every exponent, E- only a minus. Zero has its own section with E-, so it
// shows as 0.00E00 while 0.9999 shows as 1.00E+00.
constexpr const char* kSci = "0.00E+00;-0.00E+00;0.00E-00";
constexpr const char* kMantissa = "#,##0.############;-#,##0.###########";

// The rows expect a value to be taken to 15 significant digits first and then rounded half away
// from zero. The double nearest to 2.675 lies slightly below it, but its 15 digits are
// 2.67500000000000, so two decimals give 2.68. For the same reason 1152921504606846976 ends in
// 850,000 after its 15th digit. A carry may lengthen the number and open a new group, as
// 999999.999 does when it becomes 1,000,000.00, or raise the exponent, as 9.995e5 does when it
// becomes 1.00E+06.
const PatternRow kPatternRows[] = {
    // Fixed patterns of the displays.
    {"D0KeepsTrailingSeparator", kFixed0, 1234, "1,234."},
    {"D0RoundsUp", kFixed0, 3.6, "4."},
    {"D0HalfGoesAwayFromZero", kFixed0, 2.5, "3."},
    {"D0NegativeHalfGoesAwayFromZero", kFixed0, -2.5, "-3."},
    {"D0Zero", kFixed0, 0, "0."},
    {"D2Grouping", kFixed2, 1234.5, "1,234.50"},
    {"D2Negative", kFixed2, -1234.5, "-1,234.50"},
    {"D2Zero", kFixed2, 0, "0.00"},
    {"D2NegativeZeroIsZero", kFixed2, -0.0, "0.00"},
    {"D2Italian", kFixed2, 1234.56, "1.234,56", kItalian},
    {"D2ItalianMillions", kFixed2, -1234567.891, "-1.234.567,89", kItalian},
    {"D2NoBreakSpaceThousands", kFixed2, 1234.5, "1\u00a0234,50", {U'\u00a0', U','}},
    {"D2NoThousandsCharacter", kFixed2, 1234.5, "1234.50", {U'\0', U'.'}},
    {"D2FifteenDigitHalf2675", kFixed2, 2.675, "2.68"},
    {"D2FifteenDigitHalf1005", kFixed2, 1.005, "1.01"},
    {"D2CarryIntoTens", kFixed2, 9.995, "10.00"},
    {"D2CarryIntoThousands", kFixed2, 999.995, "1,000.00"},
    {"D2CarryOpensThousandsGroup", kFixed2, 999999.999, "1,000,000.00"},
    {"D2BelowHalfCentStaysZero", kFixed2, 0.004, "0.00"},
    {"D2HalfCentRoundsUp", kFixed2, 0.005, "0.01"},
    {"D2BeyondFifteenDigitsZeroFilled", kFixed2, 1152921504606846976.0,
     "1,152,921,504,606,850,000.00"},
    {"D9NinthDecimal", "#,##0.000000000", 0.123456789, "0.123456789"},
    // The scientific pattern.
    {"SciPositive", kSci, 123456, "1.23E+05"},
    {"SciSmall", kSci, 0.004, "4.00E-03"},
    {"SciNegative", kSci, -5, "-5.00E+00"},
    {"SciZeroHasNoExponentSign", kSci, 0, "0.00E00"},
    {"SciNegativeZeroIsZero", kSci, -0.0, "0.00E00"},
    {"SciCarryIntoExponent", kSci, 9.995e5, "1.00E+06"},
    {"SciCarryToPositiveExponent", kSci, 0.9999, "1.00E+00"},
    {"SciItalian", kSci, 123456, "1,23E+05", kItalian},
    {"SciLargestDouble", kSci, kMax, "1.80E+308"},
    {"SciSmallestNormal", kSci, 2.2250738585072014e-308, "2.23E-308"},
    {"SciSubnormal", kSci, 4.9406564584124654e-324, "4.94E-324"},
    // Entry echo in scientific notation: at least one exponent digit.
    {"EchoPlusSign", "0.00E+0#", 1234567, "1.23E+6"},
    {"EchoPlusSignTwoDigits", "0.00E+0#", 1.5e12, "1.50E+12"},
    {"EchoMinusOnlyNegative", "0.00E-0#", -1234567, "-1.23E6"},
    {"EchoMinusOnlySmall", "0.00E-0#", -0.005, "-5.00E-3"},
    {"EchoMinusOnlyZero", "0.00E-0#", 0, "0.00E0"},
    // The entry's integer part.
    {"EntryInteger", "#,##0.", 1234, "1,234."},
    {"EntryZero", "#,##0.", 0, "0."},
    {"EntryIntegerItalian", "#,##0.", 1234, "1.234,", kItalian},
    {"EchoIntegerOmitsZero", "#,###.", 0, "."},
    {"EchoInteger", "#,###.", 1234, "1,234."},
    {"DayCount", "#,##0", 12345, "12,345"},
    {"DayCountNegative", "#,##0", -12, "-12"},
    {"DayCountZero", "#,##0", 0, "0"},
    {"WholeDayCountHidesZero", "#,###", 0, ""},
    {"WholeDayCount", "#,###", 1234, "1,234"},
    // The exponent-entry mantissa: 12 decimals when positive, 11 when negative.
    {"MantissaWhole", kMantissa, 5, "5."},
    {"MantissaDropsTrailingZeros", kMantissa, 1234.5, "1,234.5"},
    {"MantissaTwelveDecimals", kMantissa, 2.0 / 3, "0.666666666667"},
    {"MantissaNegativeElevenDecimals", kMantissa, -2.0 / 3, "-0.66666666667"},
    {"MantissaFifteenDigitSum", kMantissa, 0.1 + 0.2, "0.3"},
    // Exponent labels.
    {"ExponentPositive", "###;;-###", 532, "532"},
    {"ExponentNegativeFromPositiveSection", "###;;-###", -5, "-5"},
    {"ExponentZeroIsLoneMinus", "###;;-###", 0, "-"},
    {"SignedExponentPadded", "00;;-00", 3, "03"},
    {"SignedExponentNegative", "00;;-00", -3, "-03"},
    {"SignedExponentZero", "00;;-00", 0, "-00"},
    {"SignedExponentWide", "00;;-00", 123, "123"},
    // Dates.
    {"DayPadded", "0#", 5, "05"},
    {"DayTwoDigits", "0#", 31, "31"},
    {"YearPadded", "000#", 999, "0999"},
    {"YearFull", "000#", 1999, "1999"},
    {"YearPlain", "####", 5, "5"},
    // Sections and literals.
    {"TwoSectionsZeroTakesFirst", "0.0;(0.0)", 0, "0.0"},
    {"TwoSectionsNegative", "0.0;(0.0)", -1.25, "(1.3)"},
    {"LiteralOnlyZeroSection", "0;-0;\"none\"", 0, "none"},
    {"PrefixAfterAutomaticSign", "$#,##0.00", -1234.5, "-$1,234.50"},
    {"QuotedSuffix", "0.0\" kg\"", 2.25, "2.3 kg"},
    {"EscapedLiteral", "\\#0", 7, "#7"},
    {"NegativeRoundingToZeroKeepsSign", "0.00", -0.001, "-0.00"},
    {"OptionalDecimalsShowPoint", "0.##", 5, "5."},
    {"EmptyPatternIsPlainText", "", 0.5, ".5"},
    {"EmptyPatternNegative", "", -2, "-2"},
    // Values without digits.
    {"PositiveInfinity", kFixed2, kInf, "Inf"},
    {"NegativeInfinity", kSci, -kInf, "-Inf"},
    {"NotANumber", kFixed2, std::nan(""), "NaN"},
};

// The row names become part of the test names, so each must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Rows, PatternTest, testing::ValuesIn(kPatternRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PatternFormat, LargestDoubleInFixedHasAllItsDigits) {
    const std::string text = format_pattern(kMax, std::string_view(kFixed2), kEnglish);
    // 15 significant digits, then zeros: 309 digits in 103 groups.
    EXPECT_EQ(text.substr(0, 24), "179,769,313,486,232,000,");
    // The zero fill has to reach the units: the last group is three zeros, followed by the point
    // and two decimals.
    EXPECT_EQ(text.substr(text.size() - 7), ",000.00");
    // 103 groups have 102 commas between them, and ".00" adds three characters, 414 in all.
    EXPECT_EQ(text.size(), 309u + 102u + 3u);
}

TEST(PatternFormat, BufferVariantCutsButReportsFullLength) {
    char buf[4];
    const NumberPattern p = parse_pattern(kFixed2);
    // The full text "1,234.50" has 8 characters. The return value counts them all, though only 4
    // fit, so a caller can tell that the text was cut.
    EXPECT_EQ(format_pattern_to(buf, sizeof buf, 1234.5, p, kEnglish), 8u);
    // All four bytes hold text and no terminator follows, so the comparison needs a view with an
    // explicit length.
    EXPECT_EQ(std::string_view(buf, 4), "1,23");
}

TEST(PatternFormat, ParsedSectionsAtCompileTime) {
    // constexpr forces the parser to run during compilation; a wrong section then stops the build
    // instead of failing at run time.
    constexpr NumberPattern p = parse_pattern("###;;-###");
    static_assert(p.sections == 3 && p.negative.empty && !p.zero.empty);
    // With the minus as a literal and no mandatory digit, zero renders as a lone "-". The empty
    // negative section leaves -5 to the first section, which puts the minus in front by itself.
    static_assert(p.zero.prefix == "-" && p.zero.min_int == 0);
    constexpr NumberPattern e = parse_pattern("0.00E+0#");
    // Only the 0 of "0#" is mandatory, so an exponent of 6 prints as E+6 and one of 12 as E+12.
    static_assert(e.positive.scientific && e.positive.exp_plus && e.positive.exp_min == 1);
    SUCCEED();
}

}  // namespace
}  // namespace vexio
