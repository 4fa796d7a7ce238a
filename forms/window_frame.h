#pragma once

#include <algorithm>

namespace vexio::inline forms {

// The height a window is given as a whole (twips) counts its title bar and borders, and its
// menu bar when it has one. A form holds the client area below the menu bar, which is what the
// hosts lay out, so every such height passes through this one rule; a height that leaves no
// client area shows the title and the menu bar alone.
inline constexpr int kTitleAndBordersTwips = 375;
inline constexpr int kMenuBarTwips = 300;

constexpr int client_height(int window_height, bool menu_bar) {
    return std::max(0, window_height - kTitleAndBordersTwips - (menu_bar ? kMenuBarTwips : 0));
}

}  // namespace vexio::inline forms
