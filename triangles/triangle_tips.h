#pragma once

#include <span>

#include "forms/tips.h"

namespace vexio::inline triangles {

// What each key, input and choice of the triangle window does.
std::span<const Tip> triangle_tips();

}  // namespace vexio::inline triangles
