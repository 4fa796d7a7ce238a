/*
 * Turns doubles into text and text back into doubles, with no state kept between calls.
 * display_format chooses a fixed or scientific pattern and hands it to format_pattern, which
 * splits it at the semicolons, has parse read each section, picks one by the sign of the value and
 * lets render write the digits. Separators on that path come from NumberFormat. number_to_text and
 * text_to_number take no NumberFormat and use "." throughout, so the second can read what the
 * first writes.
 */
#pragma once
// Temporary stand-in for the core number formatting and text conversions,
// until the shared formatter lands; only what the main window uses.

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/number_format.h"

namespace vexio {

namespace bridge_detail {

// Appends c as UTF-8 in one to three bytes, so c must not exceed U+FFFF. U+00A0, for example,
// becomes the bytes C2 A0.
inline void put(std::string& out, char32_t c) {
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
}

struct Section {
    bool scientific = false, exp_plus = false, grouping = false, point = false;
    int min_int = 0, decimals = 0, min_decimals = 0, exp_min = 0;
    std::string prefix;
    bool empty = true;
};

// Reads one section in a single pass. "#,##0.00" gives grouping, min_int 1, and 2 for both
// decimals and min_decimals; "0.00E+00" gives scientific, exp_plus and exp_min 2.
inline Section parse(std::string_view s) {
    Section r;
    r.empty = s.empty();
    bool fraction = false, exponent = false, digits = false;
    int int_places = 0, first_zero = -1;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (exponent) {
            if (c == '0') ++r.exp_min;
        } else if (c == '0' || c == '#') {
            digits = true;
            if (!fraction) {
                if (c == '0' && first_zero < 0) first_zero = int_places;
                ++int_places;
            } else {
                ++r.decimals;
                // Holds the position of the last "0", so "0.0#" allows two decimals but insists on
                // one.
                if (c == '0') r.min_decimals = r.decimals;
            }
        } else if (c == ',' && !fraction) {
            r.grouping = true;
        } else if (c == '.' && !fraction) {
            r.point = fraction = true;
        } else if ((c == 'E' || c == 'e') && i + 1 < s.size() &&
                   (s[i + 1] == '+' || s[i + 1] == '-')) {
            r.scientific = exponent = true;
            r.exp_plus = s[i + 1] == '+';
            ++i;
        } else if (!digits) {
            // Text before the first digit place is kept as the prefix, which is how a section such
            // as "-0.00" carries its own minus.
            r.prefix += c;
        }
    }
    r.min_int = first_zero < 0 ? 0 : int_places - first_zero;
    return r;
}

// Expects a without its sign: the minus comes from the section's prefix or from format_pattern.
// Under "0.00E+00", 1234.5 becomes 1.23E+03.
inline std::string render(double a, const Section& s, const NumberFormat& nf) {
    std::string out = s.prefix;
    // The largest double has 309 digits before the point, so fixed output fits with up to 201
    // decimals.
    char buf[512];
    if (s.scientific) {
        std::snprintf(buf, sizeof buf, "%.*e", s.decimals, a);
        std::string m(buf);
        const std::size_t e = m.find('e');
        int exp = std::atoi(m.c_str() + e + 1);
        std::string mant = m.substr(0, e);
        for (char c : mant) {
            if (c == '.')
                put(out, nf.decimal);
            else
                out += c;
        }
        out += 'E';
        if (exp < 0)
            out += '-';
        else if (s.exp_plus)
            out += '+';
        std::string digits = std::to_string(std::abs(exp));
        while (static_cast<int>(digits.size()) < s.exp_min)
            digits.insert(0, "0");
        out += digits;
        return out;
    }
    std::snprintf(buf, sizeof buf, "%.*f", s.decimals, a);
    std::string m(buf);
    const std::size_t dot = m.find('.');
    std::string ip = m.substr(0, dot);
    std::string fp = dot == std::string::npos ? "" : m.substr(dot + 1);
    while (static_cast<int>(fp.size()) > s.min_decimals && !fp.empty() && fp.back() == '0')
        fp.pop_back();
    // Without a "0" place before the point, a lone zero is dropped and 0.5 shows as .5.
    if (ip == "0" && s.min_int == 0) ip.clear();
    for (std::size_t i = 0; i < ip.size(); ++i) {
        out += ip[i];
        // Counts the digits still to come: in 1234567 a separator follows the 1 (six left) and the
        // 4 (three left).
        const std::size_t left = ip.size() - i - 1;
        if (s.grouping && left > 0 && left % 3 == 0) put(out, nf.thousands);
    }
    // Written even when no decimals follow, so "#,##0." shows 1234 with a closing point.
    if (s.point) put(out, nf.decimal);
    out += fp;
    return out;
}

}  // namespace bridge_detail

// v under a Format$-style pattern of up to three sections.
inline std::string format_pattern(double v, std::string_view pattern, const NumberFormat& nf) {
    using namespace bridge_detail;
    Section sec[3];
    int n = 0;
    std::size_t start = 0;
    while (n < 3) {
        const std::size_t cut = pattern.find(';', start);
        sec[n++] = parse(pattern.substr(start, cut == std::string_view::npos ? cut : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    if (v == 0 && n >= 3 && !sec[2].empty) return render(0.0, sec[2], nf);
    // The value is passed positive because this section supplies its own sign; with no such
    // section, the next line adds the minus.
    if (v < 0 && n >= 2 && !sec[1].empty) return render(-v, sec[1], nf);
    if (v < 0) return "-" + render(-v, sec[0], nf);
    return render(v, sec[0], nf);
}

// The display rule: fixed with d decimals unless too long or too small for the label.
inline std::string display_format(double v, int d, bool sci, int k, int B, const NumberFormat& nf) {
    static constexpr const char* kFixed[] = {
        "#,##0.;-#,##0.;#,##0.",
        "#,##0.0;-#,##0.0;#,##0.0",
        "#,##0.00;-#,##0.00;#,##0.00",
        "#,##0.000;-#,##0.000;#,##0.000",
        "#,##0.0000;-#,##0.0000;#,##0.0000",
        "#,##0.00000;-#,##0.00000;#,##0.00000",
        "#,##0.000000;-#,##0.000000;#,##0.000000",
        "#,##0.0000000;-#,##0.0000000;#,##0.0000000",
        "#,##0.00000000;-#,##0.00000000;#,##0.00000000",
        "#,##0.000000000;-#,##0.000000000;#,##0.000000000",
    };
    // The zero section has "E-", which shows no plus, so zero appears as 0.00E00.
    const char* sci_pattern = "0.00E+00;-0.00E+00;0.00E-00";
    if (sci) return format_pattern(v, sci_pattern, nf);
    const double q = std::floor(v / std::pow(10.0, k));
    int len = 1;
    double mag = std::fabs(q);
    if (mag >= 1e15) {
        len = 6;
    } else {
        for (double m = mag; m >= 10; m /= 10)
            ++len;
        // len is the count of whole digits in q plus one: 123 gives 4.
        len += 1;
    }
    // With k 0, B 8 and d 2, 123456 has len 7 and stays fixed, while 1234567 has len 8 and turns
    // scientific. So does 0.005, which is not above 0.01. Zero is always fixed here.
    if (v == 0 || (len < B && std::fabs(v) > std::pow(10.0, -d)))
        return format_pattern(v, kFixed[d < 0 ? 0 : (d > 9 ? 9 : d)], nf);
    return format_pattern(v, sci_pattern, nf);
}

// Plain text of a number: leading blank or "-", "." point, 15 significant digits.
inline std::string number_to_text(double v) {
    if (v == 0) return " 0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    std::string m(buf);
    const std::size_t e = m.find('e');
    const int exp = std::atoi(m.c_str() + e + 1);
    // Joins the digit before the point to the 14 after it; the place of the point is then worked
    // out from exp alone.
    std::string digits = m.substr(0, 1) + m.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = v < 0 ? "-" : " ";
    // 1e15 becomes 1E+15 and 0.00001 becomes 1E-05, while 0.0001 still prints as .0001.
    if (exp >= 15 || exp < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        std::snprintf(buf, sizeof buf, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        return out + buf;
    }
    if (exp < 0) return out + "." + std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
    const std::size_t ints = static_cast<std::size_t>(exp) + 1;
    // Trailing zeros were stripped above, so whole numbers get them back: 120 has digits "12" and
    // ints 3. For 12.5, "125" is split after two digits instead.
    if (digits.size() <= ints) return out + digits + std::string(ints - digits.size(), '0');
    return out + digits.substr(0, ints) + "." + digits.substr(ints);
}

// Value 0 without overflow also stands for a text that has no leading number.
struct TextNumber {
    double value = 0;
    bool overflow = false;  // beyond the range of a double
};

// The leading number of a text, "." as the point; blanks anywhere are skipped.
inline TextNumber text_to_number(std::string_view text) {
    std::string t;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t += c;
    }
    std::string clean;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean += t[i++];
    bool point = false, digit = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            clean += t[i];
            digit = true;
        } else if (t[i] == '.' && !point) {
            clean += '.';
            point = true;
        } else {
            // Any other character ends the number, so "12abc" gives 12 and "1,5" gives 1.
            break;
        }
    }
    if (!digit) return {};
    // D is accepted as an exponent letter but rewritten as "e", since strtod does not read it.
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        std::string ex = "e";
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ex += t[j++];
        bool any = false;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') {
            ex += t[j++];
            any = true;
        }
        // An exponent without digits is ignored: "5E+" reads as 5.
        if (any) clean += ex;
    }
    const double v = std::strtod(clean.c_str(), nullptr);
    // strtod returns infinity for a text such as "1E999", which is reported as overflow with value
    // 0.
    if (!std::isfinite(v)) return {0, true};
    return {v, false};
}

}  // namespace vexio
