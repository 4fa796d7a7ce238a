#pragma once

#include <span>
#include <string_view>

#include "forms/texts.h"

namespace vexio::inline session {

// The captions of the menus the companion windows share, for their `text_tables`.

// The "Suono" menu and its items suo1, suo and suo2.
std::span<const Text> sound_menu_texts();

// Always on top ("piano" with the window's item, "primo" or "sempre") and the
// compact size ("ingombro").
std::span<const Text> companion_menu_texts(std::string_view on_top_item);

}  // namespace vexio::inline session
