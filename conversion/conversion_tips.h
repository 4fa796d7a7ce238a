#pragma once

#include <span>

#include "forms/tips.h"

namespace vexio::inline conversion {

// What each key, list and category button of the conversion window does.
std::span<const Tip> conversion_tips();

}  // namespace vexio::inline conversion
