#pragma once

#include <array>
#include <vector>

#include "main_window/companion_format.h"

#include "main_window/side_window.h"
#include "session/session.h"

namespace vexio::inline main_window {

// Form18, "Memorie": a read-only view of the ten memory registers, the five
// financial values and, when enabled, the C/A value.
class MemoriesWindow : public SideWindow {
  public:
    explicit MemoriesWindow(Session& s);

    // Rewrites every row; shows or hides the C/A row and sets the height to match.
    void draw_memories();
    void draw() override { draw_memories(); }

  private:
    // One row per control: each row's caption and value.
    static std::vector<ControlRow<MemoriesWindow>> control_rows();
    static const ControlTable<MemoriesWindow>& control_table();

    std::array<Control*, 16> values_{};
    std::array<FormattedCell, 16> cells_;
};

// The "mem" key's work after its prologue: hides the window when it is open,
// otherwise opens it beside the main window, which stays the active window.
void toggle_memories_window(Session& s);

// Redraws the memories window when it is open; the focus stays where it is.
void draw_memories_if_shown(Session& s);

}  // namespace vexio::inline main_window
