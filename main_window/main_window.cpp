#include "main_window/main_window.h"

#include <array>

#include "core/display_formatter.h"
#include "core/field_table.h"
#include "core/number_pattern.h"
#include "core/text_number.h"
#include "forms/window_names.h"
#include "main_window/main_window_tips.h"
#include "session/preferences.h"

namespace vexio::inline main_window {

MainWindow::MainWindow(Session& s) : Form(window_names::kMain), s_(s), st_(s.state) {
    build_layout();
    visualizzatore_ = &ctl("visualizzatore");
    mantissa_ = &ctl("mantissa");
    esponente_ = &ctl("esponente");
    build_menus();
    tips = {main_window_tips(), digit_key_tips(), sound_menu_tips()};
    bind_handlers();
}

void MainWindow::bind_handlers() {
    on("Command1").click = [this](int i) { digit_key(i); };
    on("CancUno").click = [this](int) { backspace_key(); };
    on("chx").click = [this](int) { change_sign_key(); };
    on("esp").click = [this](int) { exponent_key(); };

    on("addizione").click = [this](int) { add_key(); };
    on("sottrazione").click = [this](int) { subtract_key(); };
    on("moltiplicazione").click = [this](int) { multiply_key(); };
    on("divisione").click = [this](int) { divide_key(); };
    on("entra").click = [this](int) { enter_key(); };
    on("x_y").click = [this](int) { swap_key(); };
    on("giu").click = [this](int) { roll_down_key(); };
    on("last").click = [this](int) { last_x_key(); };
    on("clx").click = [this](int) { clear_x_key(); };

    on("sto").click = [this](int) { store_key(); };
    on("rcl").click = [this](int) { recall_key(); };
    on("memorie").click = [this](int) { memories_key(); };
    on("regist").click = [this](int) { registers_key(); };
    on("eex").click = [this](int) { notation_key(); };
    on("decimali").click = [this](int) { decimals_key(); };

    on("visualizzatore").change = [this](int) { display_change(); };
    on("mantissa").click = [this](int) { mantissa_label_click(); };

    on("copia").click = [this](int) { copy_key(); };
    on("incolla").click = [this](int) { paste_key(); };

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

    bind_function_handlers();
    bind_calendar_handlers();
    bind_wiring_handlers();
}

std::optional<std::string> MainWindow::state_field(std::string_view field, int index) const {
    // The window's own fields that vexio-script reads; the index is ignored.
    using Field = FieldRow<MainWindow>;
    static constexpr std::array fields{
        Field{"display_restore", member_text<&MainWindow::display_restore>},
        Field{"help_file", member_text<&MainWindow::help_file>},
        Field{"entry_negative", member_text<&MainWindow::entry_negative_>},
    };
    return print_field(fields, *this, field, index);
}

void MainWindow::key_sound() {
    play_key_sound(s_);
}

void MainWindow::begin_key() {
    focus_enter_key();
    calendar_prologue();
    key_sound();
}

void MainWindow::focus_enter_key() {
    set_focus("entra");
}

std::optional<double> MainWindow::read_number(std::string_view text) const {
    const TextNumber n = text_to_number(text);
    if (n.overflow) return std::nullopt;
    return n.value;
}

std::string MainWindow::format(double v, const NumberPattern& pattern) const {
    return format_pattern(v, pattern, s_.platform.number_format());
}

void MainWindow::calendar_prologue() {
    if (st_.calendar_return && st_.entry_state == EntryState::RecallPending) {
        st_.entry_state = EntryState::CalendarIdle;
        st_.calendar_return = false;
    }
}

bool MainWindow::in_calendar_mode() const {
    return st_.entry_state == EntryState::CalendarIdle;
}

}  // namespace vexio::inline main_window
