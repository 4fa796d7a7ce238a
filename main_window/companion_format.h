#pragma once

#include <string>

#include "core/calc_state.h"
#include "core/display_formatter.h"
#include "core/number_format.h"

namespace vexio {

// One formatter call of a companion window: v goes through format_value, the
// member's text under the state's decimals and sci_display comes back in
// format_text, which is returned.
const std::string& format_companion_value(CalcState& s, double v, const FormatterMember& member,
                                          const NumberFormat& nf);

}  // namespace vexio
