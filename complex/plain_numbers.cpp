// Temporary stand-ins for the core's number texts and display formatter; they
// are replaced by calls into core/ once those land.
#include "complex/plain_numbers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vexio {

namespace {

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string exponent_text(int e, bool sign_always) {
    std::string out;
    if (e < 0) {
        out += '-';
    } else if (sign_always) {
        out += '+';
    }
    const int a = std::abs(e);
    if (a < 10) out += '0';
    out += std::to_string(a);
    return out;
}

std::string scientific(double v, const NumberFormat& nf) {
    if (v == 0) {
        std::string out = "0";
        append_utf8(out, nf.decimal);
        return out + "00E00";
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2E", std::fabs(v));
    const std::string s(buf);
    const std::size_t epos = s.find('E');
    std::string out = v < 0 ? "-" : "";
    out += s[0];
    append_utf8(out, nf.decimal);
    out += s.substr(2, epos - 2);
    out += 'E';
    out += exponent_text(std::atoi(s.c_str() + epos + 1), true);
    return out;
}

std::string fixed(double v, int d, const NumberFormat& nf) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", d, std::fabs(v));
    const std::string s(buf);
    const std::size_t point = s.find('.');
    const std::string whole = s.substr(0, point);
    std::string out = (v < 0 && s.find_first_not_of("0.") != std::string::npos) ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) append_utf8(out, nf.thousands);
        out += whole[i];
    }
    append_utf8(out, nf.decimal);
    if (point != std::string::npos) out += s.substr(point + 1);
    return out;
}

}  // namespace

std::string plain_text(double v) {
    if (v == 0) return " 0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", std::fabs(v));
    const std::string s(buf);
    const std::size_t epos = s.find('E');
    std::string digits = s.substr(0, 1) + s.substr(2, epos - 2);
    const int e = std::atoi(s.c_str() + epos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = v < 0 ? "-" : " ";
    if (e >= 15 || e < -4) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        return out + "E" + exponent_text(e, true);
    }
    if (e < 0) return out + "." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
    const std::size_t whole = static_cast<std::size_t>(e) + 1;
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string trimmed_text(double v) {
    std::string s = plain_text(v);
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

std::optional<double> value_of(std::string_view text) {
    std::string clean;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') clean += c;
    }
    if (clean.size() > 2 && clean[0] == '&' &&
        (clean[1] == 'H' || clean[1] == 'h' || clean[1] == 'O' || clean[1] == 'o')) {
        const int base = (clean[1] == 'H' || clean[1] == 'h') ? 16 : 8;
        return static_cast<double>(std::strtoll(clean.c_str() + 2, nullptr, base));
    }
    std::string number;
    std::size_t i = 0;
    if (i < clean.size() && (clean[i] == '+' || clean[i] == '-')) number += clean[i++];
    bool point = false, digit = false;
    for (; i < clean.size(); ++i) {
        const char c = clean[i];
        if (c >= '0' && c <= '9') {
            number += c;
            digit = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digit) return 0.0;
    if (i < clean.size() &&
        (clean[i] == 'E' || clean[i] == 'e' || clean[i] == 'D' || clean[i] == 'd')) {
        std::string exp = "E";
        std::size_t j = i + 1;
        if (j < clean.size() && (clean[j] == '+' || clean[j] == '-')) exp += clean[j++];
        std::size_t start = exp.size();
        for (; j < clean.size() && clean[j] >= '0' && clean[j] <= '9'; ++j)
            exp += clean[j];
        if (exp.size() > start) number += exp;
    }
    errno = 0;
    const double v = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(v)) return std::nullopt;
    return v;
}

std::string shown_text(double v, int decimals, bool sci_display, const NumberFormat& nf) {
    if (std::fabs(v) < 1e-10) v = 0;
    if (sci_display) return scientific(v, nf);
    const int k = 11 - decimals;
    const double n = std::floor(v / std::pow(10.0, k));
    int length = 2;  // one digit and the sign position
    for (double a = std::fabs(n); a >= 10 && length < 8; a /= 10)
        ++length;
    if (std::fabs(n) >= 1e15) length = std::max(length, 6);
    if (v == 0 || (length < 6 && std::fabs(v) > std::pow(10.0, -decimals))) {
        return fixed(v, decimals, nf);
    }
    return scientific(v, nf);
}

}  // namespace vexio
