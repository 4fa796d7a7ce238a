#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc_state.h"
#include "core/field_table.h"

namespace vexio::inline core {

// A field of CalcState by its name; index selects an array element (-1 for
// a plain field). Nothing for an unknown name, an index on a plain field, a
// missing index on an array or an index out of range. Enum fields print their numbers.
std::optional<std::string> calc_state_field(const CalcState& s, std::string_view name, int index);

// Every field name the table knows, in record order.
std::vector<std::string_view> calc_state_field_names();

}  // namespace vexio::inline core
