/*
 * Turns numbers into text and back. display_format chooses between fixed and scientific notation
 * for display, using the decimal and thousands marks of a NumberFormat, and member_format feeds it
 * the scale of a given formatter. number_to_text and text_to_number form a separate pair that
 * ignores NumberFormat and writes or reads a plain number.
 */
#pragma once
// Temporary: stands in for the shared number formatting and text/number
// conversions until they are merged; delete after the merge.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/number_format.h"

namespace vexio::standin {

// Handles code points up to U+FFFF, which take at most three bytes. 0xA0 becomes C2 A0.
inline std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

inline std::string scientific(double v, const NumberFormat& nf) {
    // Zero gets no sign in its exponent, unlike the E+00 that snprintf writes.
    if (v == 0) return "0" + utf8(nf.decimal) + "00E00";
    char text[48];
    std::snprintf(text, sizeof text, "%.2E", v);
    std::string out;
    for (char ch : std::string(text))
        out += ch == '.' ? utf8(nf.decimal) : std::string(1, ch);
    return out;
}

inline std::string fixed(double v, int d, const NumberFormat& nf) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", d, std::fabs(v));
    std::string digits(text);
    const auto point = digits.find('.');
    const std::string whole = digits.substr(0, point);
    // The minus is dropped when rounding leaves only zeros: -0.001 with two decimals gives 0.00.
    std::string out = v < 0 && digits.find_first_not_of("0.") != std::string::npos ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Puts a mark wherever the digits left are a multiple of three: 1234567 is split before
        // the 2 and the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0) out += utf8(nf.thousands);
        out += whole[i];
    }
    out += utf8(nf.decimal);
    if (point != std::string::npos) out += digits.substr(point + 1);
    return out;
}

inline std::string display_format(double v, int d, bool sci, int k, int B, const NumberFormat& nf) {
    if (sci || !std::isfinite(v)) return scientific(v, nf);
    // Only the digits of v above 10^k count towards the length. With kTriangleFormatter and d = 2,
    // k is 17 - 2 = 15: 1234.5 gives n = 0 and length 2, below the bound 5, so it is shown fixed.
    // 1e18 gives n = 1000 and length 5, so it is scientific.
    const double n = std::floor(v / std::pow(10.0, k));
    int length = 1;
    for (double m = std::fabs(n); m >= 10; m /= 10)
        ++length;
    ++length;
    if (std::fabs(n) >= 1e15 && length < 6) length = 6;
    // Values too small for d decimals also go scientific: 0.005 with d = 2 gives 5.00E-03 instead
    // of a rounded figure. Zero is shown fixed.
    if (v == 0 || (length < B && std::fabs(v) > std::pow(10.0, -d))) return fixed(v, d, nf);
    return scientific(v, nf);
}

// A space stands where the minus would be, and a leading zero is dropped: 0.5 gives " .5". From
// 1e15 up and below 1e-4 it uses an exponent with trailing zeros cut, so 1.5e20 gives " 1.5E+20".
inline std::string number_to_text(double v) {
    char text[48];
    const double m = std::fabs(v);
    if (m >= 1e15 || (m != 0 && m < 1e-4)) {
        std::snprintf(text, sizeof text, "%.14E", m);
        std::string s(text);
        const auto e = s.find('E');
        std::string mantissa = s.substr(0, e);
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
        return (v < 0 ? "-" : " ") + mantissa + s.substr(e);
    }
    std::snprintf(text, sizeof text, "%.15g", m);
    std::string s(text);
    if (s.starts_with("0.")) s.erase(0, 1);
    return (v < 0 ? "-" : " ") + s;
}

struct TextNumber {
    double value = 0;
    bool overflow = false;
};

// Blanks are removed even between digits, and D is read as E: "1 234" is 1234 and "1.5D3" is 1500.
// Text that does not start like a number gives 0, and reading stops at the first character that
// does not fit.
inline TextNumber text_to_number(std::string_view text) {
    std::string clean;
    for (char ch : text) {
        if (ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r') {
            clean += ch == 'D' || ch == 'd' ? 'E' : ch;
        }
    }
    if (clean.empty() || std::string_view("+-.0123456789").find(clean[0]) == std::string::npos) {
        return {};
    }
    const double v = std::strtod(clean.c_str(), nullptr);
    // An infinite result is replaced by the largest finite double of the same sign, with overflow
    // set.
    if (std::isinf(v)) return {v < 0 ? -1.7976931348623157e308 : 1.7976931348623157e308, true};
    return {v, false};
}

// Rounds to 7 digits first, so 0.1f gives " .1" and not the extra digits its double value shows.
inline std::string number_to_text_single(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
    return number_to_text(std::strtod(text, nullptr));
}

struct FormatterMember {
    int scale_base = 0;
    int scale_per_decimal = 0;
    int bound = 5;
};
inline constexpr FormatterMember kTriangleFormatter{17, -1, 5};

inline std::string member_format(double v, const FormatterMember& m, int d, bool sci,
                                 const NumberFormat& nf) {
    return display_format(v, d, sci, m.scale_base + m.scale_per_decimal * d, m.bound, nf);
}

}  // namespace vexio::standin
