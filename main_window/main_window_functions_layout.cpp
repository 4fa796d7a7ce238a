// The normal key layout: the function keys as designed, the calendar's
// labels put away.
#include <array>

#include "main_window/main_window.h"
#include "main_window/main_window_texts.h"

namespace vexio::inline main_window {

namespace {

constexpr int kSecondBankKeys = 20;

// Keys that calendar mode may have hidden. c.gra and c.rad are shown too, so
// that a state restored from calendar mode never leaves them out.
constexpr std::array kShownKeys{"interesse",     "valore_attuale", "movimenti_periodici",
                                "valore_futuro", "inverso",        "diffperc",
                                "percentuale",   "epotenza",       "logare",
                                "triangoli",     "c_gra",          "c_rad"};

}  // namespace

void MainWindow::set_up_normal_layout() {
    st_.entry_state = EntryState::ScientificIdle;
    help_file = help_file_for(st_.language);
    show_as_designed("numero_periodi");
    ctl("nom_giorno").visible = false;
    ctl("punti").visible = false;
    ctl("calend").visible = false;
    ctl("Timer1").enabled = false;
    for (const char* name : kShownKeys)
        ctl(name).visible = true;
    for (int i = 0; i < kSecondBankKeys; ++i)
        ctl("command2", i).visible = true;
    for (const char* name : {"potenza", "radice", "logar10"}) {
        ctl(name).visible = true;
        show_as_designed(name);
    }
    apply_main_window_tips(*this, st_);
}

void MainWindow::normal_layout_on() {
    st_.calendar_mode = false;
    st_.calendar_return = false;
    st_.x_from_keyboard = false;
    st_.reserved_i3 = 0;
    set_up_normal_layout();
    st_.scientific_layout = true;
    st_.entry_state = EntryState::ScientificIdle;
    for (const char* name :
         {"numero_periodi", "interesse", "valore_attuale", "movimenti_periodici"})
        show_as_designed(name);
    ctl("complessi").visible = true;
    apply_angle_unit();
}

void MainWindow::apply_angle_unit() {
    apply_angle_factor(st_);
    ctl("valore_futuro").text = angle_key_caption(st_);
}

}  // namespace vexio::inline main_window
