/*
 * Sets up the main window and routes its events. The constructor builds the layout and menus, then
 * bind_handlers gives each control a lambda that forwards to a Form1 method, and those methods
 * work on the calculator state shared through st_. The helpers at the end serve the key methods:
 * they read and format numbers and settle whether a key belongs to the calendar. The lambdas
 * capture this, so the form must stay at one address while they are bound.
 */
#include "main_window/form1.h"

#include "core/display_formatter.h"
#include "core/number_pattern.h"
#include "core/text_number.h"
#include "main_window/main_window_tips.h"
#include "session/preferences.h"

namespace vexio {

Form1::Form1(Session& s) : Form("form1"), s_(s), st_(s.state) {
    build_layout();
    // Looked up once, after build_layout, so that later code can reach the labels without a search
    // by name.
    visualizzatore_ = &ctl("visualizzatore");
    mantissa_ = &ctl("mantissa");
    esponente_ = &ctl("esponente");
    build_menus();
    tips = {main_window_tips(), digit_key_tips(), sound_menu_tips()};
    bind_handlers();
}

void Form1::bind_handlers() {
    on("Command1").click = [this](int i) { Command1_click(i); };
    on("CancUno").click = [this](int) { CancUno_click(); };
    on("chx").click = [this](int) { chx_click(); };
    on("esp").click = [this](int) { esp_click(); };

    on("addizione").click = [this](int) { addizione_click(); };
    on("sottrazione").click = [this](int) { sottrazione_click(); };
    on("moltiplicazione").click = [this](int) { moltiplicazione_click(); };
    on("divisione").click = [this](int) { divisione_click(); };
    on("entra").click = [this](int) { entra_click(); };
    on("x_y").click = [this](int) { x_y_click(); };
    on("giu").click = [this](int) { giu_click(); };
    on("last").click = [this](int) { last_click(); };
    on("clx").click = [this](int) { clx_click(); };

    on("sto").click = [this](int) { sto_click(); };
    on("rcl").click = [this](int) { rcl_click(); };
    on("memorie").click = [this](int) { memorie_click(); };
    on("regist").click = [this](int) { regist_click(); };
    on("eex").click = [this](int) { eex_click(); };
    on("decimali").click = [this](int) { decimali_click(); };

    on("visualizzatore").change = [this](int) { visualizzatore_change(); };
    on("mantissa").click = [this](int) { mantissa_click(); };

    on("copia").click = [this](int) { copia_click(); };
    on("incolla").click = [this](int) { incolla_click(); };

    on("entra").key_press = [this](int, char32_t& ch) { entra_key_press(ch); };
    on("entra").key_down = [this](int, int& code) { entra_key_down(code); };
    on("entra").got_focus = [this](int) { entra_got_focus(); };
    on("piccolo").click = [this](int) { piccolo_click(); };
    // The compact-size button hands its keys to ENT; F1 there opens the help.
    on("piccolo").key_press = [this](int, char32_t& ch) { entra_key_press(ch); };
    on("piccolo").key_down = [this](int, int& code) {
        if (code == keys::F1) {
            show_help(s_);
            return;
        }
        // code is passed on by reference, so a change made by entra_key_down reaches the caller of
        // this handler too.
        entra_key_down(code);
    };

    on("off").click = [this](int) { off_click(); };
    on_menu("fine", [this] { fine_click(); });

    bind_function_handlers();
    bind_calendar_handlers();
    bind_wiring_handlers();
}

// Gives form fields as text by name; the index plays no part, and an unknown name gives nullopt.
std::optional<std::string> Form1::state_field(std::string_view field, int) const {
    if (field == "display_restore") return std::to_string(display_restore);
    if (field == "help_file") return help_file;
    if (field == "entry_negative") return entry_negative_ ? "1" : "0";
    return std::nullopt;
}

void Form1::key_sound() {
    play_key_sound(s_);
}

void Form1::focus_entra() {
    set_focus("entra");
}

// Only an overflow gives nullopt, which the paste methods turn into an error; otherwise the
// converter's value is returned as it is.
std::optional<double> Form1::read_number(std::string_view text) const {
    const TextNumber n = text_to_number(text);
    if (n.overflow) return std::nullopt;
    return n.value;
}

std::string Form1::format(double v, const NumberPattern& pattern) const {
    return format_pattern(v, pattern, s_.platform.number_format());
}

// Ends a recall that began in the calendar: RecallPending with calendar_return at 1 becomes
// CalendarIdle, and the mark is used up. Keys call it before in_calendar_mode; tested the other
// way round, x_y_click would swap the stack instead of calling calendar_swap.
void Form1::calendar_prologue() {
    if (st_.calendar_return == 1 && st_.entry_state == EntryState::RecallPending) {
        st_.entry_state = EntryState::CalendarIdle;
        st_.calendar_return = 0;
    }
}

bool Form1::in_calendar_mode() const {
    return st_.entry_state == EntryState::CalendarIdle;
}

}  // namespace vexio
