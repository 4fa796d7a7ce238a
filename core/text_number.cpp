/*
 * Converts numbers to and from their text. Reading collects the significant digits and a power of
 * ten through a Reader, settles sizes far out of range by magnitude alone and leaves the rounding
 * to std::from_chars. Writing reduces a value to digits and an exponent in a Decimal15, which
 * plain_text lays out for both precisions.
 */
#include "core/text_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/number_pattern.h"

namespace vexio::inline core {

namespace {

// Walks a text skipping blanks, tabs and line feeds wherever they are.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Returns '\0' at the end, which stops the callers' loops. take() must follow a peek(),
    // because only then does pos_ stand on the character just seen.
    char peek() {
        while (pos_ < text_.size() && is_blank(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void take() { ++pos_; }

  private:
    static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

int hex_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The largest double's plain text, 1.79769313486232E+308, lies above it; any text that
// shows as that text reads as the largest double, so a copied number always pastes back.
bool shows_as_largest(std::string_view digits, long long magnitude) {
    // Comparing as text works because the digits have no leading zeros and the magnitude is fixed.
    // The 15 digits 179769313486232 are a prefix of the bound and so compare as less;
    // 1797693134862325 would round up to another text and is refused.
    constexpr std::string_view kRoundsDownBelow = "1797693134862325";
    return magnitude == 309 && digits.substr(0, kRoundsDownBelow.size()) < kRoundsDownBelow;
}

TextNumber overflowed(bool negative) {
    const double big = std::numeric_limits<double>::max();
    return {negative ? -big : big, true};
}

// The hexadecimal digits (without leading zeros) of an integer given in base 16 or 8.
std::string read_radix_digits(Reader& in, int radix) {
    std::string digits;
    for (char c = in.peek(); c != '\0'; c = in.peek()) {
        const int value = hex_value(c);
        if (value < 0 || value >= radix) break;
        in.take();
        if (digits.empty() && value == 0) continue;
        digits.push_back(c);
    }
    if (radix == 16) return digits;
    // Three bits per octal digit, regrouped by four from the right.
    std::string hex;
    // Octal 17 shows the regrouping: 7 fills three bits, 1 makes the value 15 with six bits held,
    // "f" is pushed and the zero bits left over add nothing.
    unsigned bits = 0;
    int nbits = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        bits |= static_cast<unsigned>(*it - '0') << nbits;
        nbits += 3;
        while (nbits >= 4) {
            hex.push_back("0123456789abcdef"[bits & 15]);
            bits >>= 4;
            nbits -= 4;
        }
    }
    if (bits != 0) hex.push_back("0123456789abcdef"[bits]);
    std::reverse(hex.begin(), hex.end());
    return hex;
}

TextNumber read_radix(Reader& in, int radix) {
    const std::string hex = read_radix_digits(in, radix);
    // Leading zeros were dropped, so "&H0" ends here as well as "&H" without digits, and both read
    // 0.
    if (hex.empty()) return {};
    double value = 0;
    const auto res =
        std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex);
    if (res.ec != std::errc{} || std::isinf(value)) return overflowed(false);
    return {value, false};
}

}  // namespace

TextNumber text_to_number(std::string_view text) {
    Reader in(text);
    // Tested before the sign, so "-&H10" finds no digit after the minus and reads 0.
    if (in.peek() == '&') {
        in.take();
        const char kind = in.peek();
        if (kind == 'H' || kind == 'h' || kind == 'O' || kind == 'o') {
            in.take();
            return read_radix(in, kind == 'H' || kind == 'h' ? 16 : 8);
        }
        return {};
    }
    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        in.take();
    }
    std::string mantissa;  // significant digits, leading zeros dropped
    long long fraction_digits = 0;
    bool any_digit = false, point = false;
    for (char c = in.peek();; c = in.peek()) {
        if (is_digit(c)) {
            any_digit = true;
            if (!mantissa.empty() || c != '0') mantissa.push_back(c);
            // Zeros after the point count even when the mantissa drops them: ".05" keeps "5" with
            // two fraction digits.
            if (point) ++fraction_digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        in.take();
    }
    if (!any_digit) return {};
    long long exponent = 0;
    // The letter needs no digits after it: "5E" leaves the exponent at 0 and reads 5.
    if (const char c = in.peek(); c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        in.take();
        bool exponent_negative = false;
        if (in.peek() == '+' || in.peek() == '-') {
            exponent_negative = in.peek() == '-';
            in.take();
        }
        // Beyond a billion the outcome is settled; the cap keeps the arithmetic in range.
        for (char d = in.peek(); is_digit(d); d = in.peek()) {
            exponent = std::min(exponent * 10 + (d - '0'), 1'000'000'000LL);
            in.take();
        }
        if (exponent_negative) exponent = -exponent;
    }
    // Only zeros were typed, so the result is 0 whatever the exponent, and "-0" loses its sign.
    if (mantissa.empty()) return {};
    // For "12.5E3" the mantissa is 125 and the scale 3 - 1 = 2, so the magnitude is 3 + 2 = 5 and
    // the value 0.125 × 10^5 = 12500.
    const long long scale = exponent - fraction_digits;
    // The value is 0.mantissa × 10^magnitude.
    const long long magnitude = static_cast<long long>(mantissa.size()) + scale;
    // Finite doubles reach magnitude 309 and nonzero ones go down to -323, so both bounds leave a
    // margin in which from_chars decides.
    if (magnitude > 310) return overflowed(negative);
    if (magnitude < -330) return {};
    // Must be worked out before the exponent is appended, since the "e" would upset the comparison
    // of digits.
    const bool largest = shows_as_largest(mantissa, magnitude);
    mantissa.push_back('e');
    mantissa += std::to_string(scale);
    double value = 0;
    const auto res = std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), value);
    if (res.ec == std::errc::result_out_of_range || std::isinf(value)) {
        // from_chars reports the same error at both ends of the range; the magnitude tells a
        // number too small from one too large.
        if (magnitude <= 0) return {};
        if (!largest) return overflowed(negative);
        value = std::numeric_limits<double>::max();
    }
    return {negative ? -value : value, false};
}

namespace {

std::string plain_text(bool negative, const Decimal15& d, int precision) {
    std::string text(1, negative ? '-' : ' ');
    if (d.count == 0) return text + '0';
    if (d.exponent >= precision || d.exponent < -4) {
        text.push_back(d.digits[0]);
        if (d.count > 1) {
            text.push_back('.');
            text.append(d.digits + 1, d.count - 1);
        }
        text.push_back('E');
        text.push_back(d.exponent < 0 ? '-' : '+');
        const std::string e = std::to_string(std::abs(d.exponent));
        if (e.size() < 2) text.push_back('0');
        return text + e;
    }
    if (d.exponent < 0) {
        text.push_back('.');
        // The first digit of exponent -1 is already the tenths and needs no zero; exponent -4
        // needs three, as in .0001.
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        return text.append(d.digits, d.count);
    }
    // Places beyond the stored digits are filled with zeros: digits "12" with exponent 3 give
    // 1200.
    for (int i = 0; i <= d.exponent; ++i)
        text.push_back(i < d.count ? d.digits[i] : '0');
    if (d.count > d.exponent + 1) {
        text.push_back('.');
        text.append(d.digits + d.exponent + 1, d.count - d.exponent - 1);
    }
    return text;
}

std::string non_finite_text(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Inf" : " Inf";
}

}  // namespace

std::string number_to_text(double v) {
    if (!std::isfinite(v)) return non_finite_text(v);
    // -0 is not below 0, so it gets the leading blank and no minus.
    return plain_text(v < 0, to_decimal15(v), 15);
}

std::string number_to_text_single(float v) {
    if (!std::isfinite(v)) return non_finite_text(v);
    Decimal15 d;
    if (v != 0) {
        // "d.dddddde±XX": 7 significant digits of the single value.
        char buf[24];
        const auto res =
            std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 6);
        // The point is at buf[1], so digit i is at buf[i + 1]; the "e" is at buf[8], the
        // exponent's sign at buf[9] and its digits start at buf[10].
        d.digits[0] = buf[0];
        for (int i = 1; i < 7; ++i)
            d.digits[i] = buf[i + 1];
        int e = 0;
        for (const char* p = buf + 10; p < res.ptr; ++p)
            e = e * 10 + (*p - '0');
        d.exponent = buf[9] == '-' ? -e : e;
        d.count = 7;
        // plain_text writes all the digits counted, so trailing zeros must go first: 0.5 arrives
        // as "5.000000e-01", keeps one digit with exponent -1 and gives " .5".
        while (d.count > 0 && d.digits[d.count - 1] == '0')
            --d.count;
    }
    return plain_text(v < 0, d, 7);
}

}  // namespace vexio::inline core
