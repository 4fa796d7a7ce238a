#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number_format.h"

namespace vexio::inline core {

// A display text held without the heap. The capacity fits the longest fixed-notation text of
// any double (309 digits, their separators at up to 4 bytes each, 9 decimals).
struct DisplayText {
    static constexpr std::size_t kCapacity = 768;
    char data[kCapacity];
    std::uint16_t size = 0;

    std::string_view view() const { return {data, size}; }
    std::string str() const { return std::string(view()); }
};

// Everything one formatter call needs.
struct DisplayParams {
    int decimals = 2;        // decimals of the fixed pattern, 0 to 9 (clamped)
    int limit_decimals = 2;  // a nonzero |v| not above 10^-limit_decimals goes scientific
    bool sci = false;        // always scientific
    int scale = 0;           // k: fixed only while floor(v / 10^k) is short enough...
    int bound = 5;           // B: ...that is, while its plain text is shorter than B
};

// Whether v is shown with the fixed pattern rather than the scientific one. Fixed when v is
// zero, or when |v| > 10^-limit_decimals (strictly) and the plain text of floor(v / 10^k),
// sign place included, has fewer than B characters. The floor makes the bound asymmetric:
// with B = 5 fixed covers -999·10^k <= v < 1000·10^k.
bool display_uses_fixed(double v, const DisplayParams& p);

// The display text of v: "#,##0.00;-#,##0.00;#,##0.00" and its kin by decimals for fixed
// notation, "0.00E+00;-0.00E+00;0.00E-00" for scientific. Never fails: infinities and NaN
// give "Inf", "-Inf" and "NaN". Allocates nothing.
DisplayText display_format_text(double v, const DisplayParams& p, const NumberFormat& nf);

// The same as a string: DisplayFormatter(v, d, sci_display, k, B). No allocation beyond the
// string itself, which holds up to 15 bytes without one.
std::string display_format(double v, int d, bool sci, int k, int B, const NumberFormat& nf);

// The parameters of one formatter of the family, by window.
struct FormatterMember {
    int scale_base = 0;  // k(d) = scale_base + scale_per_decimal · d
    int scale_per_decimal = 0;
    int bound = 5;            // B
    int fixed_decimals = -1;  // >= 0: the fixed pattern ignores d and has this many decimals
    double clear_below = 0;   // a magnitude below this is shown as 0
};

inline constexpr FormatterMember kMainDisplayFormatter{17, -1, 5};
inline constexpr FormatterMember kRegisterFormatter{12, -1, 5};
inline constexpr FormatterMember kMemoriesFormatter{12, -1, 5};
inline constexpr FormatterMember kConversionFormatter{11, -1, 6};
inline constexpr FormatterMember kComplexFormatter{11, -1, 6, -1, 1e-10};
inline constexpr FormatterMember kEquationRootFormatter{11, -1, 6};
inline constexpr FormatterMember kEquationCoefficientFormatter{0, 0, 6, 2};
// The triangle window names no scale of its own; its labels follow the main display.
inline constexpr FormatterMember kTriangleFormatter{17, -1, 5};

// A member's parameters for `decimals` d. limit_d is the decimals of the small-value limit
// where it differs from d (the conversion window's pattern follows its own decimals while
// the limit follows the main calculator's); -1 means d.
DisplayParams member_params(const FormatterMember& m, int d, bool sci, int limit_d = -1);

// A member's text for v, with its own clearing of tiny values applied first.
DisplayText member_format_text(double v, const FormatterMember& m, int d, bool sci,
                               const NumberFormat& nf, int limit_d = -1);
std::string member_format(double v, const FormatterMember& m, int d, bool sci,
                          const NumberFormat& nf, int limit_d = -1);

}  // namespace vexio::inline core
