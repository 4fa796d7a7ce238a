#include "main_window/main_window.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/field_table.h"
#include "forms/window_names.h"
#include "main_window/main_window_tips.h"
#include "session/preferences.h"

namespace vexio::inline main_window {

namespace {

// The controls whose click is a key of the calculator.
struct KeyBinding {
    std::string_view control;
    Key key;
};

constexpr std::array kKeyBindings{
    KeyBinding{"Command1", Key::Digit},
    KeyBinding{"CancUno", Key::Backspace},
    KeyBinding{"chx", Key::ChangeSign},
    KeyBinding{"esp", Key::Exponent},
    KeyBinding{"addizione", Key::Add},
    KeyBinding{"sottrazione", Key::Subtract},
    KeyBinding{"moltiplicazione", Key::Multiply},
    KeyBinding{"divisione", Key::Divide},
    KeyBinding{"entra", Key::Enter},
    KeyBinding{"x_y", Key::Swap},
    KeyBinding{"giu", Key::RollDown},
    KeyBinding{"last", Key::LastX},
    KeyBinding{"clx", Key::ClearX},
    KeyBinding{"sto", Key::Store},
    KeyBinding{"rcl", Key::Recall},
    KeyBinding{"decimali", Key::Decimals},
    KeyBinding{"eex", Key::Notation},
    KeyBinding{"memorie", Key::Memories},
    KeyBinding{"regist", Key::Registers},
    KeyBinding{"note", Key::Notepad},
    KeyBinding{"Misure", Key::Conversion},
    KeyBinding{"complessi", Key::Complex},
    KeyBinding{"triangoli", Key::Triangles},
    KeyBinding{"funzioni", Key::Equations},
    KeyBinding{"salva", Key::Save},
    KeyBinding{"carica", Key::Load},
    KeyBinding{"copia", Key::Copy},
    KeyBinding{"incolla", Key::Paste},
    KeyBinding{"radice", Key::SquareRoot},
    KeyBinding{"logare", Key::NaturalLog},
    KeyBinding{"logar10", Key::DecimalLog},
    KeyBinding{"inverso", Key::Reciprocal},
    KeyBinding{"percentuale", Key::Percent},
    KeyBinding{"perctot", Key::PercentOfTotal},
    KeyBinding{"diffperc", Key::PercentDifference},
    KeyBinding{"intero", Key::IntegerPart},
    KeyBinding{"frazionario", Key::FractionalPart},
    KeyBinding{"c_rad", Key::ToRadians},
    KeyBinding{"c_gra", Key::ToDegrees},
    KeyBinding{"potenza", Key::Power},
    KeyBinding{"epotenza", Key::Exp},
    KeyBinding{"numero_periodi", Key::Sine},
    KeyBinding{"interesse", Key::Cosine},
    KeyBinding{"valore_attuale", Key::Tangent},
    KeyBinding{"movimenti_periodici", Key::ArcTangent},
    KeyBinding{"valore_futuro", Key::AngleUnit},
    KeyBinding{"command2", Key::SecondBank},
    KeyBinding{"finest_data", Key::Calendar},
    KeyBinding{"punti", Key::DateSeparator},
};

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
    build_menus();
    tips = {main_window_tips(), digit_key_tips(), sound_menu_tips()};
    bind_handlers();
}

void MainWindow::bind_handlers() {
    for (const KeyBinding& b : kKeyBindings) {
        // A key bound to a control the layout lacks would never be pressed: refuse it at once.
        if (!find(b.control) && !find(b.control, 0))
            throw std::logic_error("form1 binds a key to no control: " + std::string(b.control));
        on(b.control).click = [this, key = b.key](int i) { press(key, i); };
    }
    // Opening "Menu" is a key press of its own.
    on_menu("guida", [this] { press(Key::Menu); });

    on("visualizzatore").change = [this](int) { display_change(); };
    on("mantissa").click = [this](int) { mantissa_label_click(); };

    on("entra").key_press = [this](int, char32_t& ch) { enter_key_press(ch); };
    on("entra").key_down = [this](int, int& code) { enter_key_down(code); };
    on("entra").got_focus = [this](int) { enter_got_focus(); };
    on("piccolo").click = [this](int) { compact_key(); };
    // The compact-size button hands its keys to ENT; F1 there opens the help.
    on("piccolo").key_press = [this](int, char32_t& ch) { enter_key_press(ch); };
    on("piccolo").key_down = [this](int, int& code) {
        if (code == keys::F1) {
            show_help(s_);
            return;
        }
        enter_key_down(code);
    };

    on("off").click = [this](int) { off_key(); };
    on_menu("fine", [this] { exit_item(); });

    bind_calendar_handlers();
    bind_wiring_handlers();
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
