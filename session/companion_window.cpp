/*
 * Keeps the main window and its companions in step: position, activation, the topmost band and the
 * check marks that show it. Windows are looked up by name in the session's desktop at each use,
 * and a main window that is not loaded is passed over. The always-on-top setting is only read
 * here; the band functions apply the value their caller hands them.
 */
#include "session/companion_window.h"

#include <array>

#include "forms/window_names.h"
#include "session/preferences.h"

namespace vexio::inline session {

namespace {

// The companion windows that share the main window's topmost band, with their own
// always-on-top item where they have one.
struct BandMember {
    const char* name;
    // Null when the window has no such item; only its topmost flag is then set.
    const char* on_top_item;
};
constexpr std::array kBandMembers = {
    BandMember{window_names::kRegisters, nullptr}, BandMember{window_names::kMemories, nullptr},
    BandMember{window_names::kNotepad, nullptr},   BandMember{window_names::kConversion, "primo"},
    BandMember{window_names::kTriangles, "primo"}, BandMember{window_names::kEquations, "sempre"},
    BandMember{window_names::kComplex, "primo"},
};

}  // namespace

bool always_on_top(const CalcState& st) {
    return st.always_on_top;
}

void place_main_topmost(Session& s, bool on) {
    if (Form* main = s.desktop.loaded(window_names::kMain)) main->topmost = on;
}

void place_band_topmost(Session& s, bool on) {
    place_main_topmost(s, on);
    for (const BandMember& member : kBandMembers) {
        Form* w = s.desktop.loaded(member.name);
        if (!w) continue;
        w->topmost = on;
        if (member.on_top_item) w->menu(member.on_top_item).checked = on;
    }
}

void share_topmost_band(Session& s, Form& w, bool on) {
    place_main_topmost(s, on);
    w.topmost = on;
}

void activate_main(Session& s) {
    if (Form* main = s.desktop.loaded(window_names::kMain)) s.desktop.activate(*main);
}

void return_to_main(Session& s) {
    if (Form* main = s.desktop.loaded(window_names::kMain); main && s.desktop.is_shown(*main)) {
        s.desktop.activate(*main);
    }
}

void show_above_main(Session& s, Form& dialog, std::function<void()> after) {
    const Form* opener = s.desktop.active();
    if (!opener) opener = s.desktop.loaded(window_names::kMain);
    // The dialog may itself be the active window; it then stays where it is.
    if (opener && opener != &dialog) place_over(dialog, *opener);
    // Above the companion windows too, which stay in the topmost band while the dialog is open.
    if (always_on_top(s.state)) {
        place_main_topmost(s, false);
        dialog.topmost = true;
    }
    // The setting is read again at closing because it may have changed meanwhile. The main window
    // rejoins the band before `after` runs, so a further dialog opened there can take it out
    // again. The session is held by reference and must outlive the dialog.
    s.desktop.show_modal(dialog, [&s, after = std::move(after)] {
        if (always_on_top(s.state)) place_main_topmost(s, true);
        if (after) after();
    });
}

void show_beside_main(Session& s, std::string_view name, bool& shown, int dx, int dy) {
    Form& w = s.desktop.form(name);
    Form* main = s.desktop.loaded(window_names::kMain);
    // Without a main window the form keeps its own position.
    if (main) {
        w.left = main->left + dx;
        w.top = main->top + dy;
    }
    s.desktop.show(w);
    shown = true;
    if (main) s.desktop.show(*main);
}

void toggle_beside_main(Session& s, std::string_view name, bool& shown, int dx, int dy) {
    if (!shown) {
        show_beside_main(s, name, shown, dx, dy);
        return;
    }
    // A window no longer loaded has nothing to hide, but the flag is cleared all the same, so the
    // next toggle shows it.
    if (Form* w = s.desktop.loaded(name)) s.desktop.hide(*w);
    shown = false;
}

void toggle_companion_on_top(Session& s, Form& companion, std::string_view item) {
    MenuItem& m = companion.menu(item);
    m.checked = !m.checked;
    companion.topmost = m.checked;
    if (always_on_top(s.state)) place_main_topmost(s, true);
}

void show_companion_marks(Session& s, Form& companion, std::string_view on_top_item) {
    share_topmost_band(s, companion, always_on_top(s.state));
    // Read after share_topmost_band has set it: each activation replaces what the window's own
    // item chose with the setting.
    companion.menu(on_top_item).checked = companion.topmost;
    show_sound_marks(companion, s.state.sound_mode);
}

bool toggle_compact(Session& s, Form& w, bool compact, int compact_height, int full_height) {
    play_key_sound(s);
    // `compact` is the state before the click, so true restores the full height and returns false.
    // The caller has to store the result, or the next click sets the same height again.
    w.height = compact ? full_height : compact_height;
    return !compact;
}

}  // namespace vexio::inline session
