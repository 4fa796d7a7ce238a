#pragma once

#include <array>
#include <vector>

#include "main_window/companion_format.h"

#include "main_window/side_window.h"
#include "session/session.h"

namespace vexio::inline main_window {

// Form2, "Registri": a read-only view of X, Y, Z, T (or R, S, U, V) and last x.
class RegistersWindow : public SideWindow {
  public:
    explicit RegistersWindow(Session& s);

    // Rewrites the five rows from the calculator's record.
    void draw_registers();
    void draw() override { draw_registers(); }

  private:
    // One row per control: the five rows' captions and values, and the key
    // that switches the rows shown.
    static std::vector<ControlRow<RegistersWindow>> control_rows();
    static const ControlTable<RegistersWindow>& control_table();

    struct RowLabels {
        Control* caption;
        Control* value;
    };
    std::array<RowLabels, 5> labels_{};
    RecentTexts texts_;
};

// The "reg" key's work after its prologue: hides the window when it is open,
// otherwise opens it beside the main window, which stays the active window.
void toggle_registers_window(Session& s);

// Redraws the registers window when it is open; the focus stays where it is.
void draw_registers_if_shown(Session& s);

}  // namespace vexio::inline main_window
