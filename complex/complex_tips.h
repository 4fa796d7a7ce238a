#pragma once

#include <span>

#include "forms/tips.h"

namespace vexio {

// What each key, entry box and form button of the complex window does.
std::span<const Tip> complex_tips();

}  // namespace vexio
