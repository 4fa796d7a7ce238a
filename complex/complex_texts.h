#pragma once

#include <span>

#include "forms/texts.h"

namespace vexio::inline complex {

// The captions of the complex window that follow the language, its own after
// the shared menus' (its on-top and compact items have their own access letters).
std::span<const Text> complex_texts();

}  // namespace vexio::inline complex
