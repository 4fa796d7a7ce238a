#include "main_window/side_window.h"

#include <string>

#include "session/companion_window.h"

namespace vexio::inline main_window {

namespace {

// As the main window reads the setting at its load: on only as the menu writes it (-1).
bool on_top_as_main_reads(const CalcState& st) {
    return st.always_on_top;
}

}  // namespace

SideWindow::SideWindow(Session& s, const SidePlace& place)
    : Form(std::string(place.name)), s_(s), place_(place) {
    width = 2685;
    close_box = false;
    minimize_box = false;
    back = kBlack;
}

void SideWindow::activate() {
    share_topmost_band(s_, *this, on_top_as_main_reads(s_.state));
    draw();
    activate_main(s_);
}

bool SideWindow::query_unload() {
    if (s_.state.*place_.shown) toggle_side_window(s_, place_);
    return false;
}

void toggle_side_window(Session& s, const SidePlace& place) {
    toggle_beside_main(s, place.name, s.state.*place.shown, place.dx, place.dy);
}

void draw_side_window_if_shown(Session& s, const SidePlace& place) {
    if (!(s.state.*place.shown)) return;
    if (auto* w = dynamic_cast<SideWindow*>(s.desktop.loaded(place.name))) w->draw();
}

}  // namespace vexio::inline main_window
