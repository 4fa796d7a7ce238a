#pragma once

#include <span>

#include "forms/texts.h"

namespace vexio::inline session {

// The captions of the menus the companion windows share, for their `text_tables`.

// The "Suono" menu and its items suo1, suo and suo2.
std::span<const Text> sound_menu_texts();

// Always on top ("piano" with "primo" or "sempre") and the compact size ("ingombro").
std::span<const Text> companion_menu_texts();

}  // namespace vexio::inline session
