#include "main_window/companion_format.h"

#include <cmath>
#include <cstdio>

namespace vexio {

namespace {

// Temporary: stands in for the shared display formatter until it is available.
void append_char(std::string& out, char32_t c) {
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

std::string display_format(double v, int d, bool sci, int k, int B, const NumberFormat& nf) {
    bool fixed = false;
    if (!sci) {
        const double n = std::floor(v / std::pow(10.0, k));
        const double an = std::fabs(n);
        int L = (an < 1 ? 1 : static_cast<int>(std::floor(std::log10(an))) + 1) + 1;
        if (an >= 1e15 && L < 6) L = 6;
        fixed = v == 0 || (L < B && std::fabs(v) > std::pow(10.0, -d));
    }
    char buf[400];
    std::string out;
    if (!fixed) {
        if (v == 0) return std::string("0") + (nf.decimal == U'.' ? "." : ",") + "00E00";
        std::snprintf(buf, sizeof buf, "%.2E", v);
        for (const char* p = buf; *p; ++p) {
            if (*p == '.')
                append_char(out, nf.decimal);
            else
                out += *p;
        }
        return out;
    }
    std::snprintf(buf, sizeof buf, "%.*f", d, std::fabs(v));
    std::string digits(buf);
    const std::size_t point = digits.find('.');
    const std::string whole = digits.substr(0, point);
    if (v < 0 && digits.find_first_not_of("0.") != std::string::npos) out += '-';
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) append_char(out, nf.thousands);
        out += whole[i];
    }
    append_char(out, nf.decimal);
    if (point != std::string::npos) out += digits.substr(point + 1);
    return out;
}

}  // namespace

const std::string& format_companion_value(CalcState& s, double v, const NumberFormat& nf) {
    s.format_value = v;
    const int d = s.decimals;
    s.format_text = display_format(s.format_value, d, s.sci_display == 1, 12 - d, 5, nf);
    return s.format_text;
}

}  // namespace vexio
