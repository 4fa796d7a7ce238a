/*
 * Compares to_decimal15 with the standard library's scientific notation at fifteen significant
 * digits. Both results are brought to the same text, digits without trailing zeros followed by the
 * exponent, and compared for random values, rounding edge cases and the ends of the double range.
 * The sign of the value appears in neither text, so only the magnitude is checked.
 */
#include "core/decimal15.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace vexio {
namespace {

// What printf's "%.14e" makes of v: the digits without trailing zeros and the exponent.
std::string reference(double v) {
    char buf[40];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    // The buffer reads d.dddddddddddddde+XX: one digit, the point at index 1, fourteen digits up
    // to index 15, the e at 16 and the signed exponent from 17. So 1.5 becomes "15 e+00".
    std::string digits = std::string(1, buf[0]) + std::string(buf + 2, buf + 16);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits + " e" + std::string(buf + 17, res.ptr);
}

std::string shown(double v) {
    const Decimal15 d = to_decimal15(v);
    char exponent[8];
    const auto res = std::to_chars(exponent, exponent + sizeof exponent, std::abs(d.exponent));
    std::string out(d.digits, static_cast<std::size_t>(d.count));
    out.append(" e").push_back(d.exponent < 0 ? '-' : '+');
    // Pads to two exponent digits as printf does, so 5 becomes "+05"; three-digit exponents stay
    // as they are.
    if (res.ptr - exponent < 2) out.push_back('0');
    return out.append(exponent, res.ptr);
}

TEST(Decimal15, AgreesWithPrintfOnValuesAcrossTheRange) {
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 rng(20261213);
    std::uniform_int_distribution<std::uint64_t> mantissa(0, (std::uint64_t{1} << 52) - 1);
    std::uniform_int_distribution<int> binary_exponent(-40, 60);
    for (int i = 0; i < 200000; ++i) {
        // Builds a random 52-bit fraction on top of 1 and scales it by 2^-40 to 2^60, giving
        // values from about 9e-13 to 2.3e18.
        const double v = std::ldexp(1.0 + std::ldexp(static_cast<double>(mantissa(rng)), -52),
                                    binary_exponent(rng));
        ASSERT_EQ(shown(v), reference(v)) << v;
    }
}

TEST(Decimal15, AgreesWithPrintfOnTiesCarriesAndPowersOfTen) {
    std::vector<double> values = {
        12345678901234.25,  // exact tie at the sixteenth digit, kept even
        12345678901234.75,  // exact tie, rounded up to even
        1234567890123.125,  // ties beyond the sixteenth digit are not ties
        99999999999999.95,  // carries into a new place
        0.1,
        0.2,
        0.3,
        2.675,
        1.005,
        9.995,
        1.0 / 3,
        2.0 / 3,
        123.456,
    };
    for (int k = -12; k <= 18; ++k) {
        const double p = std::pow(10.0, k);
        values.push_back(p);
        values.push_back(std::nextafter(p, 0.0));
        values.push_back(std::nextafter(p, 1e300));
        // About half a unit of the fifteenth digit below a power of ten, where rounding decides
        // between a row of nines and a carry into the next power.
        values.push_back(p * (1 - 5e-16));
    }
    for (double v : values)
        EXPECT_EQ(shown(v), reference(v)) << v;
}

TEST(Decimal15, ZeroAndTheExtremes) {
    // Zero of either sign has no digits, so count is 0.
    EXPECT_EQ(to_decimal15(0.0).count, 0);
    EXPECT_EQ(to_decimal15(-0.0).count, 0);
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kTiny = std::numeric_limits<double>::denorm_min();
    for (double v : {kMax, -kMax, kTiny, std::numeric_limits<double>::min(), 1e-300, 1e300})
        EXPECT_EQ(shown(v), reference(v)) << v;
}

}  // namespace
}  // namespace vexio
