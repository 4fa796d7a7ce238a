#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/decimal15.h"
#include "core/number_format.h"

namespace vexio::inline core {

// Number patterns in the manner of Visual Basic's Format$:
//
//   sections   "positive;negative;zero". One section serves every value, a negative one
//              with "-" in front. With two, zero takes the first. An empty section (";;")
//              stands for the first one: an empty negative section is the positive one with
//              a leading "-", an empty zero section is the positive one.
//              The section is chosen by the sign of the value before rounding, and -0 is
//              zero, so -0.001 under "0.00" gives "-0.00" and -0 gives "0.00".
//   0 #        digit placeholders: "0" always shows a digit, "#" only a significant one. In
//              the integer part every place from the leftmost "0" on is shown ("0#" gives
//              "05", "###" gives "" for zero). After the point the places up to the last "0"
//              are shown and trailing zeros of the "#" places are dropped.
//   ,          in the integer part: a thousands separator every three digits.
//   .          the decimal separator; it is shown even when no decimal follows ("#,##0."
//              gives "1,234." and "0.##" gives "5." for 5).
//   E+ E- e+ e-   scientific form with one integer digit: "+" shows the exponent's sign
//              always, "-" only a minus. The exponent has at least as many digits as its
//              "0" places ("E+00" gives "E+05", "E+0#" gives "E+5"), and at least one.
//   other      literal text; "\x" and "quoted text" are literal too. Literal text is kept
//              before and after the digits; literal text between placeholders is dropped.
//
// A section without placeholders is shown as its literal text. An empty pattern shows the
// plain number text without its leading blank. Infinities and NaN have no digits to put in
// a pattern and always give "Inf", "-Inf" and "NaN".
//
// Separators come from NumberFormat as UTF-8; a separator of U'\0' is left out.

// One section of a pattern, read once.
struct PatternSection {
    std::string_view prefix;  // literal text before the digits, quotes and escapes included
    std::string_view suffix;  // literal text after the digits
    bool empty = true;        // nothing stood between its semicolons
    bool has_digits = false;
    bool grouping = false;
    bool point = false;
    int min_int = 0;       // integer places always shown
    int decimals = 0;      // places after the point
    int min_decimals = 0;  // of which always shown
    bool scientific = false;
    char exp_letter = 'E';
    bool exp_plus = false;
    int exp_min = 0;
};

struct NumberPattern {
    PatternSection positive, negative, zero;
    int sections = 1;
};

namespace pattern_detail {

constexpr bool is_placeholder(char c) {
    return c == '0' || c == '#';
}

constexpr PatternSection parse_section(std::string_view s) {
    PatternSection r;
    r.empty = s.empty();
    enum class Part { Integer, Fraction, Exponent } part = Part::Integer;
    std::size_t begin = s.size(), end = s.size();
    int int_places = 0, first_zero = -1;
    auto mark = [&](std::size_t from, std::size_t to) {
        if (begin == s.size()) begin = from;
        end = to;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            while (i + 1 < s.size() && s[i + 1] != '"')
                ++i;
            ++i;
        } else if (c == '\\') {
            ++i;
        } else if (part != Part::Exponent && is_placeholder(c)) {
            mark(i, i + 1);
            r.has_digits = true;
            if (part == Part::Integer) {
                if (c == '0' && first_zero < 0) first_zero = int_places;
                ++int_places;
            } else {
                ++r.decimals;
                if (c == '0') r.min_decimals = r.decimals;
            }
        } else if (part == Part::Integer && c == ',') {
            mark(i, i + 1);
            r.grouping = true;
        } else if (part == Part::Integer && c == '.') {
            mark(i, i + 1);
            r.point = true;
            part = Part::Fraction;
        } else if (part != Part::Exponent && r.has_digits && (c == 'E' || c == 'e') &&
                   i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
            mark(i, i + 2);
            r.scientific = true;
            r.exp_letter = c;
            r.exp_plus = s[i + 1] == '+';
            part = Part::Exponent;
            ++i;
        } else if (part == Part::Exponent && is_placeholder(c)) {
            mark(i, i + 1);
            if (c == '0') ++r.exp_min;
        }
    }
    r.min_int = first_zero < 0 ? 0 : int_places - first_zero;
    r.prefix = s.substr(0, begin);
    r.suffix = s.substr(end);
    return r;
}

// The next ';' outside quotes and escapes, or s.size().
constexpr std::size_t section_end(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ';') return i;
        if (s[i] == '\\') {
            ++i;
        } else if (s[i] == '"') {
            while (i + 1 < s.size() && s[i + 1] != '"')
                ++i;
            ++i;
        }
    }
    return s.size();
}

}  // namespace pattern_detail

// Reads a pattern; usable at compile time so fixed patterns cost nothing per call.
// Sections after the third are ignored.
constexpr NumberPattern parse_pattern(std::string_view pattern) {
    NumberPattern p;
    PatternSection* slots[] = {&p.positive, &p.negative, &p.zero};
    std::string_view rest = pattern;
    for (int n = 0; n < 3; ++n) {
        const std::size_t cut = pattern_detail::section_end(rest);
        *slots[n] = pattern_detail::parse_section(rest.substr(0, cut));
        p.sections = n + 1;
        if (cut >= rest.size()) break;
        rest = rest.substr(cut + 1);
    }
    return p;
}

// Writes v under the pattern into out (at most `capacity` bytes, no terminating NUL) and
// returns the length of the whole text, like snprintf: a result longer than capacity is cut.
std::size_t format_pattern_to(char* out, std::size_t capacity, double v,
                              const NumberPattern& pattern, const NumberFormat& nf);

// v under the pattern, e.g. format_pattern(1234.5, "#,##0.00", {',', '.'}) == "1,234.50".
std::string format_pattern(double v, const NumberPattern& pattern, const NumberFormat& nf);
std::string format_pattern(double v, std::string_view pattern, const NumberFormat& nf);

}  // namespace vexio::inline core
