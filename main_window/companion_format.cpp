#include "main_window/companion_format.h"

namespace vexio {

const std::string& format_companion_value(CalcState& s, double v, const FormatterMember& member,
                                          const NumberFormat& nf) {
    s.format_value = v;
    s.format_text = member_format(s.format_value, member, s.decimals, s.sci_display == 1, nf);
    return s.format_text;
}

}  // namespace vexio
