#pragma once

#include <string>

#include "core/language.h"

namespace vexio::inline complex {

// What a stack value is, for a screen reader: its level and what its column shows in the form
// in use ("Livello 2: modulo").
std::string stack_value_name(int level, bool x_column, bool polar, Language language);

}  // namespace vexio::inline complex
