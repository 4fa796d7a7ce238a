/*
 * Decides whether a double is shown in fixed or scientific notation and writes its text into a
 * fixed-size buffer. A formatter member and the user's decimals are first turned into
 * DisplayParams, after tiny values are cleared. display_format_text then asks display_uses_fixed
 * which pattern to take and passes it to format_pattern_to. The string versions only wrap this
 * path, and the pattern and power tables are constant, so no call affects a later one.
 */
#include "core/display_formatter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/number_pattern.h"

namespace vexio::inline core {

namespace {

// Indexed by the number of decimals, so the order of the rows matters.
constexpr NumberPattern kFixedPatterns[] = {
    parse_pattern("#,##0.;-#,##0.;#,##0."),
    parse_pattern("#,##0.0;-#,##0.0;#,##0.0"),
    parse_pattern("#,##0.00;-#,##0.00;#,##0.00"),
    parse_pattern("#,##0.000;-#,##0.000;#,##0.000"),
    parse_pattern("#,##0.0000;-#,##0.0000;#,##0.0000"),
    parse_pattern("#,##0.00000;-#,##0.00000;#,##0.00000"),
    parse_pattern("#,##0.000000;-#,##0.000000;#,##0.000000"),
    parse_pattern("#,##0.0000000;-#,##0.0000000;#,##0.0000000"),
    parse_pattern("#,##0.00000000;-#,##0.00000000;#,##0.00000000"),
    parse_pattern("#,##0.000000000;-#,##0.000000000;#,##0.000000000"),
};
constexpr int kMaxDecimals = 9;
static_assert(std::size(kFixedPatterns) == kMaxDecimals + 1);
static_assert(kFixedPatterns[9].positive.decimals == 9 && kFixedPatterns[0].positive.point);

constexpr NumberPattern kScientificPattern = parse_pattern("0.00E+00;-0.00E+00;0.00E-00");

// Powers of ten up to 10^22 are exact doubles; the literals are the correctly rounded ones.
constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double kInversePowers[] = {1e0,  1e-1, 1e-2, 1e-3, 1e-4, 1e-5,
                                     1e-6, 1e-7, 1e-8, 1e-9, 1e-10};

double power_of_ten(int k) {
    if (k >= 0 && k < static_cast<int>(std::size(kPowers))) return kPowers[k];
    // -10 is the last exponent read from the table; -11 goes to std::pow.
    if (k < 0 && -k < static_cast<int>(std::size(kInversePowers))) return kInversePowers[-k];
    return std::pow(10.0, k);
}

// The length of the plain number text of a whole number n, sign place included.
int plain_length(double n) {
    const double magnitude = std::fabs(n);
    if (magnitude < 1e15) {
        auto m = static_cast<std::uint64_t>(magnitude);
        int digits = 1;
        while (m >= 10) {
            m /= 10;
            ++digits;
        }
        // The extra one is the sign place, counted for positive numbers too: 999 gives 4 and 1000
        // gives 5.
        return digits + 1;
    }
    // Exponent form: " d.dddE+xx".
    const Decimal15 d = to_decimal15(magnitude);
    const int exponent_digits = d.exponent >= 100 ? 3 : 2;
    // 1e15 has one digit and no point, giving 1 + 1 + 0 + 2 + 2 = 6, the shortest exponent form,
    // so a bound of 6 or less rejects them all.
    return 1 + d.count + (d.count > 1 ? 1 : 0) + 2 + exponent_digits;
}

}  // namespace

bool display_uses_fixed(double v, const DisplayParams& p) {
    // Zero must leave here, as the small-value test below would send it to scientific.
    if (v == 0) return true;
    if (!std::isfinite(v)) return false;
    if (!(std::fabs(v) > power_of_ten(-p.limit_decimals))) return false;
    // Dividing rather than multiplying by 10^-k keeps the quotient exact to one rounding.
    const double quotient = p.scale >= 0 ? v / power_of_ten(p.scale) : v * power_of_ten(-p.scale);
    // With k = 0 and B = 5, 999.5 becomes 999, length 4, and stays fixed; -999.5 becomes -1000,
    // length 5, and does not.
    const double n = std::floor(quotient);
    // A negative scale multiplies, which can overflow to infinity, and plain_length needs a finite
    // number.
    if (!std::isfinite(n)) return false;
    return plain_length(n) < p.bound;
}

DisplayText display_format_text(double v, const DisplayParams& p, const NumberFormat& nf) {
    const bool fixed = !p.sci && display_uses_fixed(v, p);
    const NumberPattern& pattern =
        fixed ? kFixedPatterns[std::clamp(p.decimals, 0, kMaxDecimals)] : kScientificPattern;
    DisplayText text;
    const std::size_t n = format_pattern_to(text.data, DisplayText::kCapacity, v, pattern, nf);
    text.size = static_cast<std::uint16_t>(std::min(n, DisplayText::kCapacity));
    return text;
}

std::string display_format(double v, int d, bool sci, int k, int B, const NumberFormat& nf) {
    const DisplayParams p{.decimals = d, .limit_decimals = d, .sci = sci, .scale = k, .bound = B};
    return display_format_text(v, p, nf).str();
}

// The scale follows d even when the pattern's decimals are fixed. For kMainDisplayFormatter and d
// = 2, k is 17 - 2 = 15.
DisplayParams member_params(const FormatterMember& m, int d, bool sci, int limit_d) {
    return DisplayParams{
        .decimals = m.fixed_decimals >= 0 ? m.fixed_decimals : d,
        .limit_decimals = limit_d >= 0 ? limit_d : d,
        .sci = sci,
        .scale = m.scale_base + m.scale_per_decimal * d,
        .bound = m.bound,
    };
}

DisplayText member_format_text(double v, const FormatterMember& m, int d, bool sci,
                               const NumberFormat& nf, int limit_d) {
    // Cleared before the notation is chosen, so 1e-11 in kComplexFormatter counts as zero rather
    // than as a small value. The default of 0 clears nothing.
    if (std::fabs(v) < m.clear_below) v = 0;
    return display_format_text(v, member_params(m, d, sci, limit_d), nf);
}

std::string member_format(double v, const FormatterMember& m, int d, bool sci,
                          const NumberFormat& nf, int limit_d) {
    return member_format_text(v, m, d, sci, nf, limit_d).str();
}

}  // namespace vexio::inline core
