#include "main_window/main_window.h"

#include <array>
#include <string>
#include <string_view>

#include "core/field_table.h"
#include "forms/window_names.h"
#include "session/preferences.h"

namespace vexio::inline main_window {

namespace {

// The control each display part of the engine stands for, in the order of Part.
constexpr std::array<std::string_view, kPartCount> kPartControls{
    "visualizzatore", "mantissa", "indicatore", "esponente",     "finestra1",
    "nom_giorno",     "esp",      "eex",        "valore_futuro",
};

}  // namespace

MainWindow::MainWindow(Session& s) : Form(window_names::kMain), s_(s), st_(s.state), engine_(st_) {
    build_layout();
    for (std::size_t i = 0; i < kPartCount; ++i)
        parts_[i] = &ctl(kPartControls[i]);
    visualizzatore_ = &ctl("visualizzatore");
    mantissa_ = &ctl("mantissa");
    esponente_ = &ctl("esponente");
    // The rows have listed the keys' captions and tips; the menus' follow.
    add_menus(menu_table());
    bind_handlers();
}

// The clicks are bound by the control rows; these are the window's other events.
void MainWindow::bind_handlers() {
    on("visualizzatore").change = [this](int) { display_change(); };

    on("entra").key_press = [this](int, char32_t& ch) { enter_key_press(ch); };
    on("entra").key_down = [this](int, int& code) { enter_key_down(code); };
    on("entra").got_focus = [this](int) { enter_got_focus(); };
    // The compact-size button hands its keys to ENT; F1 there opens the help.
    on("piccolo").key_press = [this](int, char32_t& ch) { enter_key_press(ch); };
    on("piccolo").key_down = [this](int, int& code) {
        if (code == keys::F1) {
            show_help(s_);
            return;
        }
        enter_key_down(code);
    };

    bind_calendar_handlers();
}

std::optional<std::string> MainWindow::state_field(std::string_view field, int index) const {
    // The window's own fields that vexio-script reads; the index is ignored.
    using Field = FieldRow<MainWindow>;
    static constexpr std::array fields{
        Field{"display_restore", member_text<&MainWindow::display_restore>},
        Field{"help_file", member_text<&MainWindow::help_file>},
        Field{"entry_negative",
              [](const MainWindow& w, int) -> std::optional<std::string> {
                  return field_text(w.engine_.entry_negative());
              }},
    };
    return print_field(fields, *this, field, index);
}

void MainWindow::press(Key key, int index) {
    focus_enter_key();
    KeyPress k{.key = key, .index = index};
    if (key == Key::Digit) k.caption = ctl("Command1", index).text;
    if (key == Key::Paste) k.clipboard = s_.platform.clipboard_text();
    Display shown = display();
    render(engine_.press(k, shown, s_.platform.number_format()));
}

void MainWindow::format_x() {
    Display shown = display();
    render(engine_.show_x(shown, s_.platform.number_format()));
}

Display MainWindow::display() const {
    Display d;
    for (std::size_t i = 0; i < kPartCount; ++i) {
        d.texts[i] = parts_[i]->text;
        d.shown[i] = parts_[i]->visible;
    }
    return d;
}

void MainWindow::key_sound() {
    play_key_sound(s_);
}

void MainWindow::focus_enter_key() {
    set_focus("entra");
}

}  // namespace vexio::inline main_window
