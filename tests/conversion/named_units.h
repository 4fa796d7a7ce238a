#pragma once

#include <optional>
#include <string_view>

#include "conversion/units.h"

namespace vexio {

// A conversion between two units written by a name a list shows, as the
// tables' cases read best; a name of no unit of the category converts nothing.
inline Conversion convert_named(Category c, std::string_view from, std::string_view to,
                                double value) {
    const std::optional<int> a = find_unit(c, from);
    const std::optional<int> b = find_unit(c, to);
    if (!a || !b) return {};
    return convert_value(c, *a, *b, value);
}

}  // namespace vexio
