#pragma once

#include <cstdint>
#include <string_view>

#include "forms/form.h"
#include "session/session.h"

namespace vexio::inline main_window {

// Where a window beside the main window opens, from the main window's corner,
// and the flag of the record that says it is shown.
struct SidePlace {
    std::string_view name;
    bool CalcState::*shown;
    int dx;
    int dy;
};

// A read-only view beside the main window (the registers, the memories): a key
// of the main window opens and hides it, and it hands the focus straight back.
// It is a narrow black window without a close or minimise box.
class SideWindow : public Form {
  public:
    SideWindow(Session& s, const SidePlace& place);

    // Rewrites the view from the calculator's record.
    virtual void draw() = 0;

    // Keeps this window and the main window in the topmost band as the main
    // window reads the always-on-top setting, redraws, and hands the focus back
    // to the main window.
    void activate() override;
    // The window has no close box; a close request that still comes (from a task bar, say)
    // hides it as its key in the main window does, so that one press of the key opens it again.
    bool query_unload() override;

  protected:
    static constexpr Rgb kBlack = rgb(0x000000);
    static constexpr Rgb kWhite = rgb(0xFFFFFF);

    Session& s_;

  private:
    const SidePlace& place_;
};

// The key's work after its prologue: hides the window when it is shown,
// otherwise opens it beside the main window, which stays the active window.
void toggle_side_window(Session& s, const SidePlace& place);

// Redraws the window when it is shown; the focus stays where it is.
void draw_side_window_if_shown(Session& s, const SidePlace& place);

}  // namespace vexio::inline main_window
