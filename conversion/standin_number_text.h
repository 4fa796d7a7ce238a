/*
 * Inline helpers that turn doubles into text and text into doubles. text_to_number strips blanks,
 * collects the characters that form a number and hands them to strtod. number_to_text and
 * format_pattern both let snprintf do the rounding, then cut its output up by position and
 * reassemble it. Only format_pattern takes its separators from a NumberFormat, passing them
 * through utf8. The functions keep no state between calls and depend on each other only in that
 * one place.
 */
#pragma once

// Temporary stand-ins for the shared number texts (pattern formatting, plain
// number text, text to number) until the core versions land; only the
// patterns this window uses are understood. To be deleted then.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_format.h"

namespace vexio::standin {

// Encodes one code point in one, two or three bytes. Zero gives an empty string, so a separator
// set to 0 simply vanishes from the formatted number.
inline std::string utf8(char32_t c) {
    std::string s;
    if (c == 0) return s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The longest leading number of the text; nothing when it lies beyond the double range.
inline std::optional<double> text_to_number(std::string_view text) {
    // Blanks are dropped everywhere, not just at the ends, so "1 234" reads as 1234.
    std::string clean;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') clean += c;
    }
    // At least one character must follow the &H prefix; a bare "&H" falls through, finds no digits
    // and gives 0.
    if (clean.size() > 2 && clean[0] == '&' && (clean[1] == 'H' || clean[1] == 'h')) {
        return static_cast<double>(std::strtoull(clean.c_str() + 2, nullptr, 16));
    }
    std::string num;
    std::size_t i = 0;
    if (i < clean.size() && (clean[i] == '+' || clean[i] == '-')) num += clean[i++];
    bool point = false, digits = false;
    for (; i < clean.size(); ++i) {
        const char c = clean[i];
        if (c >= '0' && c <= '9') {
            num += c;
            digits = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    // Text without a digit, such as "", "-" or ".", counts as 0 rather than as a failure.
    if (!digits) return 0.0;
    if (i < clean.size() &&
        (clean[i] == 'E' || clean[i] == 'e' || clean[i] == 'D' || clean[i] == 'd')) {
        // strtod does not know D as an exponent mark, so either letter is rewritten as e.
        std::string exp = "e";
        std::size_t j = i + 1;
        if (j < clean.size() && (clean[j] == '+' || clean[j] == '-')) exp += clean[j++];
        const std::size_t start = j;
        while (j < clean.size() && clean[j] >= '0' && clean[j] <= '9')
            exp += clean[j++];
        // The exponent is taken only if it has digits: "5E+" gives 5.
        if (j > start) num += exp;
    }
    errno = 0;
    const double v = std::strtod(num.c_str(), nullptr);
    // strtod also reports ERANGE on underflow; testing for infinity lets those tiny results
    // through and refuses only overflow.
    if (errno == ERANGE && std::isinf(v)) return std::nullopt;
    return v;
}

// Plain text: a leading blank or "-", "." as the point, 15 significant digits.
inline std::string number_to_text(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Inf" : " Inf";
    std::string sign = std::signbit(v) && v != 0 ? "-" : " ";
    const double a = std::fabs(v);
    if (a == 0) return " 0";
    char buf[64];
    // The output has a fixed layout, for example 1.23450000000000e+03: the digit at 0, fourteen
    // decimals at 2 to 15, the e at 16 and the signed exponent from 17. The copies below rely on
    // these positions.
    std::snprintf(buf, sizeof buf, "%.14e", a);
    std::string mant(buf, 1);
    mant += std::string(buf + 2, buf + 16);
    int exp = std::atoi(buf + 17);
    while (!mant.empty() && mant.back() == '0')
        mant.pop_back();
    if (a >= 1e15 || a < 1e-4) {
        std::string m = mant.substr(0, 1);
        if (mant.size() > 1) m += "." + mant.substr(1);
        std::snprintf(buf, sizeof buf, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        return sign + m + buf;
    }
    // mant holds the digits without a point, and exp says where the point goes. 0.05 has "5" and
    // -2, giving ".05"; 1200 has "12" and 3, giving "1200"; 1234.5 has "12345" and 3, giving
    // "1234.5".
    std::string out;
    if (exp < 0) {
        out = "." + std::string(static_cast<std::size_t>(-exp - 1), '0') + mant;
    } else if (static_cast<int>(mant.size()) <= exp + 1) {
        out = mant + std::string(static_cast<std::size_t>(exp + 1) - mant.size(), '0');
    } else {
        out = mant.substr(0, static_cast<std::size_t>(exp + 1)) + "." +
              mant.substr(static_cast<std::size_t>(exp + 1));
    }
    return sign + out;
}

// The patterns "#,##0.<d zeros>", "#,###.", "0.00E+00", "0.00E+0#" and
// "0.00E-0#", each with optional negative and zero sections.
inline std::string format_pattern(double v, std::string_view pattern, const NumberFormat& nf) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
    std::string_view sections[3];
    int count = 0;
    for (std::string_view rest = pattern; count < 3;) {
        const std::size_t cut = rest.find(';');
        sections[count++] = rest.substr(0, cut);
        if (cut == std::string_view::npos) break;
        rest = rest.substr(cut + 1);
    }
    std::string_view sec = sections[0];
    std::string out;
    // A negative section replaces the automatic minus, so the sign then shows only if that section
    // starts with one. An empty section counts as absent.
    if (v < 0 && count >= 2 && !sections[1].empty()) {
        sec = sections[1];
    } else if (v < 0) {
        out = "-";
    }
    if (v == 0 && count >= 3 && !sections[2].empty()) sec = sections[2];
    if (!sec.empty() && sec[0] == '-') {
        // Assigned rather than appended, so a negative value whose section also starts with a
        // minus gets a single sign.
        out = "-";
        sec.remove_prefix(1);
    }
    const double a = std::fabs(v);
    char buf[400];
    const std::size_t e = sec.find('E');
    if (e != std::string_view::npos) {
        const bool plus = sec[e + 1] == '+';
        const std::string_view places = sec.substr(e + 2);
        // A # among the exponent places makes the second digit optional: 12345 gives "1.23E+04"
        // with "0.00E+00" but "1.23E+4" with "0.00E+0#".
        const std::size_t min_exp = places.find('#') == std::string_view::npos ? places.size() : 1;
        std::snprintf(buf, sizeof buf, "%.2e", a);
        const std::string s(buf);
        const int exp = a == 0 ? 0 : std::atoi(s.c_str() + s.find('e') + 1);
        out += s.substr(0, 1) + utf8(nf.decimal) + s.substr(2, 2) + "E";
        if (exp < 0) {
            out += "-";
        } else if (plus) {
            out += "+";
        }
        std::string digits = std::to_string(std::abs(exp));
        while (digits.size() < min_exp)
            digits = "0" + digits;
        return out + digits;
    }
    const std::size_t point = sec.find('.');
    // Each character after the point counts as one decimal, so "#,##0.00" gives 2 and "#,###."
    // gives 0.
    const int decimals = static_cast<int>(sec.size() - point - 1);
    const bool zero_int = sec.substr(0, point).find('0') != std::string_view::npos;
    std::snprintf(buf, sizeof buf, "%.*f", decimals, a);
    const std::string s(buf);
    std::string ip = s.substr(0, s.find('.'));
    const std::string fp = decimals > 0 ? s.substr(s.find('.') + 1) : "";
    // Without a 0 before the point in the pattern, a zero whole part is left out.
    if (!zero_int && ip == "0") ip.clear();
    std::string grouped;
    for (std::size_t i = 0; i < ip.size(); ++i) {
        // Counts the digits still to come, so groups form from the right: 1234567 is split before
        // the 2 and before the 5.
        if (i > 0 && (ip.size() - i) % 3 == 0) grouped += utf8(nf.thousands);
        grouped += ip[i];
    }
    return out + grouped + utf8(nf.decimal) + fp;
}

}  // namespace vexio::standin
