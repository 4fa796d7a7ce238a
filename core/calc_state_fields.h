#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc_state.h"

namespace vexio {

// Field values as reports print them: a double as %.17g, an integer in
// decimal, a text as it is, a PolarValue as modulus, a blank, angle.
// Window records use these too so every `state` line reads alike.
std::string field_text(double v);
std::string field_text(std::int16_t v);
std::string field_text(int v);
std::string field_text(const std::string& v);
std::string field_text(const PolarValue& v);

// A field of CalcState by its name; index selects an array element (-1 for
// a plain field). Nothing for an unknown name, an index on a plain field, a
// missing index on an array or an index out of range. Enum fields print their numbers.
std::optional<std::string> calc_state_field(const CalcState& s, std::string_view name, int index);

// Every field name the table knows, in record order.
std::vector<std::string_view> calc_state_field_names();

}  // namespace vexio
