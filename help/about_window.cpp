/*
 * Builds the about box and opens it over the main window. The constructor lays out two labels and
 * one button, and that button's click unloads the box. Opening goes through the desktop, which
 * looks the window up by name, so a box that is already loaded is left as it is.
 */
#include "help/about_window.h"

#include <array>

#include "forms/window_names.h"
#include "session/companion_window.h"

namespace vexio::inline help {

namespace {

constexpr int kWidth = 5400;
constexpr int kHeight = 1800;
constexpr int kLineLeft = 120;
constexpr int kLineWidth = kWidth - 2 * kLineLeft;

constexpr std::array kTips = std::to_array<Tip>({
    {"ok", -1, {"Chiudi (Invio)", "Schließen (Eingabe)", "Close (Enter)"}},
});

}  // namespace

AboutWindow::AboutWindow(Session& s) : Form(window_names::kAbout), s_(s) {
    caption = "Vexio!";
    width = kWidth;
    height = kHeight;
    minimize_box = false;
    add({.name = "Label1",
         .kind = ControlKind::Label,
         .text = "Vexio! - Calcolatrice Scientifica, Matematica e Trigonometrica",
         .left = kLineLeft,
         .top = 240,
         .width = kLineWidth,
         .height = 255,
         .alignment = Alignment::Centre});
    add({.name = "Label2",
         .kind = ControlKind::Label,
         .text = "Versione 5.00 - 1997 (32 bit)",
         .left = kLineLeft,
         .top = 600,
         .width = kLineWidth,
         .height = 255,
         .alignment = Alignment::Centre});
    add({.name = "ok",
         .kind = ControlKind::Button,
         .text = "O.K.",
         .left = (kWidth - 1095) / 2,
         .top = 1140,
         .width = 1095,
         .height = 375});
    // The same button is both the default and the cancel control, so both lead to one handler.
    default_control = "ok";
    cancel_control = "ok";
    tips = {kTips};
    apply_tips(*this, s_.state.language);
    // The sound is played before the unload, because s_ belongs to the window being unloaded.
    on("ok").click = [this](int) {
        play_key_sound(s_);
        s_.desktop.unload(*this);
    };
    set_focus("ok");
}

void AboutWindow::activate() {
    share_topmost_band(s_, *this, always_on_top(s_.state));
}

void open_about_window(Session& s) {
    // Returning here also leaves the focus where it is.
    if (s.desktop.loaded(window_names::kAbout)) return;  // already up
    Form* main = s.desktop.loaded(window_names::kMain);
    if (main && main->find("entra")) main->set_focus("entra");

    Form& box = s.desktop.form(window_names::kAbout);
    // The callback holds the session by reference, so the session must outlive the box.
    show_above_main(s, box, [&s] { activate_main(s); });
}

}  // namespace vexio::inline help
