#pragma once

#include <span>

#include "forms/texts.h"

namespace vexio::inline equations {

// The title and the captions of the equation window that follow the language.
std::span<const Text> equation_texts();

}  // namespace vexio::inline equations
