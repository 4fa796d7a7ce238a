#pragma once

#include <array>

#include "main_window/companion_format.h"

#include "forms/form.h"
#include "session/session.h"

namespace vexio {

// Form2, "Registri": a read-only view of X, Y, Z, T (or R, S, U, V) and last x.
class RegistersWindow : public Form {
  public:
    explicit RegistersWindow(Session& s);

    // Rewrites the five rows from the calculator's record.
    void draw_registers();

    // Keeps this window and the main window in the topmost band as the
    // always-on-top setting says, redraws, and hands the focus back to the main window.
    void activate() override;
    // The window has no close box; a close request that still comes (from a task bar, say)
    // hides it as its key in the main window does, so that one press of the key opens it again.
    bool query_unload() override;

  private:
    Session& s_;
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

// The always-on-top setting as the main window reads it at its load: on only
// as the menu writes it (-1). The registers and memories windows follow it.
inline bool on_top_as_main_reads(const CalcState& st) {
    return st.always_on_top == -1;
}

}  // namespace vexio
