#include "main_window/companion_format.h"

#include <bit>

namespace vexio {

const std::string& format_companion_value(CalcState& s, double v, const FormatterMember& member,
                                          const NumberFormat& nf) {
    s.format_value = v;
    s.format_text = member_format(s.format_value, member, s.decimals, s.sci_display == 1, nf);
    return s.format_text;
}

const std::string& FormattedCell::format(CalcState& s, double v, const FormatterMember& member,
                                         const NumberFormat& nf) {
    // Compare the bits so that -0 and NaN count as changes like any other value.
    const auto bits = std::bit_cast<std::uint64_t>(v);
    if (!valid_ || bits != value_bits_ || s.decimals != decimals_ ||
        s.sci_display != sci_display_ || &member != member_ || !(nf == nf_)) {
        text_ = format_companion_value(s, v, member, nf);
        valid_ = true;
        value_bits_ = bits;
        decimals_ = s.decimals;
        sci_display_ = s.sci_display;
        member_ = &member;
        nf_ = nf;
        return text_;
    }
    s.format_value = v;
    s.format_text = text_;
    return text_;
}

}  // namespace vexio
