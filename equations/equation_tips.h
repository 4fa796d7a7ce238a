#pragma once

#include <span>

#include "forms/tips.h"

namespace vexio::inline equations {

// What each key and coefficient box of the equation window does.
std::span<const Tip> equation_tips();

}  // namespace vexio::inline equations
