#pragma once

#include <span>
#include <string>

#include "forms/tips.h"

namespace vexio::inline complex {

// What each key, entry box and form button of the complex window does.
std::span<const Tip> complex_tips();

// What a stack value is, for a screen reader: its level and what its column shows in the form
// in use ("Livello 2: modulo").
std::string stack_value_name(int level, bool x_column, bool polar, Language language);

}  // namespace vexio::inline complex
