// A number typed with "esp" is the same double as its text pasted: the
// decimal closest to what was typed, not a product rounded twice.
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include "core/text_number.h"
#include "engine/entry_text.h"
#include "main_fixture.h"

namespace vexio::main_test {
namespace {

// The keys of a mantissa text ("62.99957") and of an exponent (-5 is "esp 5 CaS").
std::string keys_of(const std::string& mantissa, int exponent) {
    // For "1.5" and -2 the result is "1 . 5 esp 2 CaS". The sign key comes last, after the
    // exponent's digits, so that it applies to the exponent and not to the mantissa.
    std::string keys;
    for (char c : mantissa) {
        keys += c;
        keys += ' ';
    }
    keys += "esp";
    for (char c : std::to_string(exponent < 0 ? -exponent : exponent)) {
        keys += ' ';
        keys += c;
    }
    if (exponent < 0) keys += " CaS";
    return keys;
}

// Reads the whole text in one conversion, for example ".3E-7", so the result is rounded once.
double pasted(const std::string& mantissa, int exponent) {
    return text_to_number(mantissa + "E" + std::to_string(exponent)).value;
}

struct ExponentRow {
    const char* name;
    const char* mantissa;
    int exponent;
    // Written out as a literal besides the comparison with pasted(), so an error shared by typing
    // and pasting still shows.
    double expected;
};

void PrintTo(const ExponentRow& row, std::ostream* os) {
    *os << row.mantissa << " esp " << row.exponent;
}

class ExponentEntryTest : public MainWindowTest,
                          public ::testing::WithParamInterface<ExponentRow> {};

TEST_P(ExponentEntryTest, IsTheDoubleOfItsText) {
    const ExponentRow& row = GetParam();
    press(keys_of(row.mantissa, row.exponent));
    EXPECT_EQ(st().stack_x(), row.expected);
    EXPECT_EQ(st().stack_x(), pasted(row.mantissa, row.exponent));
    // Pressing esp again after a complete entry must not scale the number a second time.
    press("esp");
    EXPECT_EQ(st().stack_x(), row.expected);
}

// The rows are chosen where multiplying by a power of ten can go wrong. In the subnormal row
// 1e-315 has already lost digits, and the result, 1e-323, is just two steps of the smallest
// double. The top row lies just below the largest double, about 1.79769313486232e308.
INSTANTIATE_TEST_SUITE_P(
    Entries, ExponentEntryTest,
    ::testing::Values(ExponentRow{"LargeWithDecimals", "62.99957", 136, 6.299957e137},
                      ExponentRow{"TenthTimesAThousand", "0.1", 3, 100},
                      ExponentRow{"OneAndAHalfSmall", "1.5", -2, 0.015},
                      ExponentRow{"PointThreeSmall", ".3", -7, 3e-8},
                      ExponentRow{"NearTheTop", "1.7976931348623", 308, 1.7976931348623e308},
                      ExponentRow{"FifteenDigits", "123456789012345", -20, 1.23456789012345e-6},
                      ExponentRow{"Subnormal", "0.00000001", -315, 1e-323},
                      ExponentRow{"ThirdTimesTen", "0.333333333333333", 1, 3.33333333333333}),
    RowName());

// Random mantissas of 1 to 15 significant digits with random exponents, with
// a fixed seed: typing and pasting agree on every one.
TEST_F(MainWindowTest, TypedExponentsMatchTheirPastedText) {
    // The exponents stay within 290 either way, so with at most 15 digits no value overflows or
    // becomes subnormal.
    std::mt19937 random(20240315);
    std::uniform_int_distribution<int> digit_count(1, 15), digit(0, 9), exponent(-290, 290);
    for (int n = 0; n < 300; ++n) {
        const int count = digit_count(random);
        std::string digits;
        // The first digit is 1 to 9, never 0, so the mantissa really has count significant digits.
        digits += static_cast<char>('1' + digit(random) % 9);
        for (int k = 1; k < count; ++k)
            digits += static_cast<char>('0' + digit(random));
        // Places the point before, inside or after the digits: "4271" becomes "0.4271" at 0,
        // "4.271" at 1, and stays "4271" without a point at 4.
        const int point = std::uniform_int_distribution<int>(0, count)(random);
        std::string mantissa = point == 0 ? "0" : digits.substr(0, static_cast<std::size_t>(point));
        if (point < count) mantissa.append(".").append(digits, static_cast<std::size_t>(point));
        const int e = exponent(random);
        // All rounds share one window, so each begins with Can before its own keys.
        press("Can " + keys_of(mantissa, e));
        ASSERT_EQ(st().stack_x(), pasted(mantissa, e)) << mantissa << " esp " << e;
    }
}

// The same on the computation itself, over many more values.
TEST(ExponentEntryValue, MatchesTheTextOfMantissaAndExponent) {
    std::mt19937_64 random(7);
    // At most 15 digits, the number a double is sure to preserve, so the decimal mantissa can be
    // recovered from its double.
    std::uniform_int_distribution<std::int64_t> digits(1, 999'999'999'999'999);
    std::uniform_int_distribution<int> scale(-15, 15), exponent(-300, 270);
    for (int n = 0; n < 100'000; ++n) {
        const std::string d = std::to_string(digits(random));
        const int s = scale(random), e = exponent(random);
        // With d = 15, s = -1 and e = -2 the mantissa is 1.5 and the expected value is read from
        // "15E-3", 0.015. The smallest possible value, 1e-315, brings subnormals in as well.
        const double mantissa = text_to_number(d + "E" + std::to_string(s)).value;
        const double expected = text_to_number(d + "E" + std::to_string(s + e)).value;
        ASSERT_EQ(exponent_entry_value(mantissa, e), expected) << d << "E" << s << " esp " << e;
    }
}

// Overflow gives no value: -2e308 is past the limit of about 1.8e308. Underflow is accepted as 0,
// and a zero mantissa stays 0 even with an exponent that would overflow any other number.
TEST(ExponentEntryValue, RefusesWhatLiesBeyondTheDoubleRange) {
    EXPECT_EQ(exponent_entry_value(1, 999), std::nullopt);
    EXPECT_EQ(exponent_entry_value(-2, 308), std::nullopt);
    EXPECT_EQ(exponent_entry_value(1, -999), 0.0);
    EXPECT_EQ(exponent_entry_value(0, 999), 0.0);
}

}  // namespace
}  // namespace vexio::main_test
