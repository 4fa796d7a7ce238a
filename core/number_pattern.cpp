/*
 * Formats a double under a parsed pattern into a caller's buffer. format_pattern_to settles NaN
 * and the infinities first, then picks a section by the sign of the value and hands only the
 * magnitude on, so the digit writers never meet a negative number. They round a decimal form of
 * the value and read its digits by place. All output goes through Out, which goes on counting when
 * the buffer is full; format_pattern relies on that count to size its second pass.
 */
#include "core/number_pattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/text_number.h"

namespace vexio::inline core {

namespace {

// Bytes go to a caller's buffer; what does not fit is counted but not written.
struct Out {
    char* data;
    std::size_t capacity;
    // Length of the whole text so far, so it may exceed capacity; it is not the number of bytes
    // stored.
    std::size_t size = 0;

    void put(char c) {
        if (size < capacity) data[size] = c;
        ++size;
    }
    void put(std::string_view s) {
        for (char c : s)
            put(c);
    }
};

struct Utf8 {
    char bytes[4] = {};
    int size = 0;
};

Utf8 encode(char32_t c) {
    Utf8 u;
    if (c == 0) return u;
    // Surrogates and values above 0x10FFFF have no UTF-8 form, so U+FFFD takes their place and
    // four bytes are enough for any result.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        u.bytes[0] = static_cast<char>(c);
        u.size = 1;
    } else if (c < 0x800) {
        u.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
        u.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
        u.size = 2;
    } else if (c < 0x10000) {
        u.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
        u.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        u.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
        u.size = 3;
    } else {
        u.bytes[0] = static_cast<char>(0xF0 | (c >> 18));
        u.bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        u.bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        u.bytes[3] = static_cast<char>(0x80 | (c & 0x3F));
        u.size = 4;
    }
    return u;
}

void put(Out& out, const Utf8& u) {
    for (int i = 0; i < u.size; ++i)
        out.put(u.bytes[i]);
}

void put_literal(Out& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') continue;
        // The escaped character is written without being tested, so \" gives a quote. A backslash
        // at the very end has nothing to escape and is written itself.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        out.put(text[i]);
    }
}

// Place 0 is the units, 1 the tens, -1 the tenths. Places outside the stored digits read as '0',
// which supplies both leading and trailing zeros.
char digit_at(const Decimal15& d, int place) {
    const int index = d.exponent - place;
    return index >= 0 && index < d.count ? d.digits[index] : '0';
}

struct Separators {
    Utf8 thousands, decimal;
};

void put_fixed(Out& out, const PatternSection& s, double magnitude, const Separators& sep) {
    // Rounding is done on the 15-digit decimal that the plain number text shows, half away
    // from zero, so what the user reads as 2.675 shows as 2.68 (and 1.005 as 1.01) rather
    // than following the binary value just below the half.
    const Decimal15 d = to_decimal15(magnitude);
    // Counts significant digits: 2.675 with two decimals has exponent 0 and keeps 3, while 0.001
    // has exponent -3 and keeps 0.
    const Decimal15 r = round_decimal(d, d.exponent + 1 + s.decimals);
    // Taken from the rounded r, since rounding up can add an integer place. -1 means no integer
    // digit, so 0.5 with min_int 0 starts at the separator.
    const int top = r.count > 0 ? std::max(r.exponent, -1) : -1;
    const int shown = std::max(top + 1, s.min_int);
    for (int place = shown - 1; place >= 0; --place) {
        out.put(digit_at(r, place));
        // 1234567 gets separators after places 6 and 3; the test for place > 0 stops one after the
        // units. Padding zeros are grouped too, so 5 under "0,000" gives "0,005".
        if (s.grouping && place > 0 && place % 3 == 0) put(out, sep.thousands);
    }
    if (s.point) put(out, sep.decimal);
    int last = s.min_decimals;
    // Looks back from the last optional place for a nonzero digit: under "0.0##", 1.25 stops at
    // place 2, and 1 finds none and keeps the one required place.
    for (int j = s.decimals; j > s.min_decimals; --j) {
        if (digit_at(r, -j) != '0') {
            last = j;
            break;
        }
    }
    for (int j = 1; j <= last; ++j)
        out.put(digit_at(r, -j));
}

void put_scientific(Out& out, const PatternSection& s, double magnitude, const Separators& sep) {
    const Decimal15 r = round_decimal(to_decimal15(magnitude), 1 + s.decimals);
    // Zero has no digits, so its exponent is set to 0 here.
    const int exponent = r.count > 0 ? r.exponent : 0;
    out.put(r.count > 0 ? r.digits[0] : '0');
    if (s.point) put(out, sep.decimal);
    auto mantissa_digit = [&](int j) { return j < r.count ? r.digits[j] : '0'; };
    int last = s.min_decimals;
    for (int j = s.decimals; j > s.min_decimals; --j) {
        if (mantissa_digit(j) != '0') {
            last = j;
            break;
        }
    }
    for (int j = 1; j <= last; ++j)
        out.put(mantissa_digit(j));
    out.put(s.exp_letter);
    if (exponent < 0) {
        out.put('-');
    } else if (s.exp_plus) {
        out.put('+');
    }
    char digits[8];
    int n = 0;
    // Collects digits from the lowest up, and none for exponent 0; the padding below, at least one
    // place wide, then supplies the "0".
    for (int e = std::abs(exponent); e > 0; e /= 10)
        digits[n++] = static_cast<char>('0' + e % 10);
    for (int pad = std::clamp(s.exp_min, 1, 8) - n; pad > 0; --pad)
        out.put('0');
    while (n > 0)
        out.put(digits[--n]);
}

void put_section(Out& out, const PatternSection& s, double magnitude, const Separators& sep) {
    put_literal(out, s.prefix);
    if (s.has_digits) {
        if (s.scientific) {
            put_scientific(out, s, magnitude, sep);
        } else {
            put_fixed(out, s, magnitude, sep);
        }
    }
    put_literal(out, s.suffix);
}

}  // namespace

std::size_t format_pattern_to(char* data, std::size_t capacity, double v,
                              const NumberPattern& pattern, const NumberFormat& nf) {
    Out out{data, capacity};
    if (std::isnan(v)) {
        out.put("NaN");
        return out.size;
    }
    if (std::isinf(v)) {
        out.put(v < 0 ? "-Inf" : "Inf");
        return out.size;
    }
    const PatternSection* section = &pattern.positive;
    bool minus = false;
    if (v < 0) {
        if (pattern.sections >= 2 && !pattern.negative.empty) {
            section = &pattern.negative;
        } else {
            // Only the positive section gets an automatic minus. A negative section must show the
            // sign itself: -5 under "0;(0)" gives "(5)".
            minus = true;
        }
    } else if (v == 0 && pattern.sections >= 3 && !pattern.zero.empty) {
        section = &pattern.zero;
    }
    if (minus) out.put('-');
    if (section->empty) {
        // No pattern to follow: the plain text, whose sign is already written.
        const std::string plain = number_to_text(std::fabs(v));
        out.put(std::string_view(plain).substr(1));
        return out.size;
    }
    const Separators sep{encode(nf.thousands), encode(nf.decimal)};
    put_section(out, *section, std::fabs(v), sep);
    return out.size;
}

std::string format_pattern(double v, const NumberPattern& pattern, const NumberFormat& nf) {
    char buf[128];
    const std::size_t n = format_pattern_to(buf, sizeof buf, v, pattern, nf);
    // A text of exactly 128 bytes still fits, as no NUL is written. A longer one is formatted
    // again into a string of the counted length.
    if (n <= sizeof buf) return std::string(buf, n);
    std::string text(n, '\0');
    format_pattern_to(text.data(), text.size(), v, pattern, nf);
    return text;
}

std::string format_pattern(double v, std::string_view pattern, const NumberFormat& nf) {
    // The parsed sections are views into the pattern text, so a NumberPattern that is kept needs
    // its text kept as well.
    return format_pattern(v, parse_pattern(pattern), nf);
}

}  // namespace vexio::inline core
