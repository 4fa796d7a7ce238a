// The conversion window: construction, lifecycle, languages, menus and keys.
// The entry, compute and exchange handlers are in conversion_actions.cpp.
#include "conversion/conversion_window.h"

#include <array>
#include <utility>

#include "conversion/conversion_keys.h"
#include "conversion/conversion_layout.h"
#include "conversion/conversion_messages.h"
#include "core/field_table.h"
#include "forms/window_names.h"
#include "session/companion_menus.h"
#include "session/companion_window.h"
#include "session/preferences.h"

namespace vexio::inline conversion {

namespace {

constexpr int keypad_0 = 96;  // key codes of the numeric keypad digits 0-9
constexpr int keypad_9 = 105;

}  // namespace

// The table is built on the first call and then shared by every window of this class, so its rows
// receive the window as an argument instead of capturing one.
const MenuTable<ConversionWindow>& ConversionWindow::menu_table() {
    static const MenuTable<ConversionWindow> table({
        on_top_menu_row<ConversionWindow>("In primo &piano", "primo"),
        compact_menu_row<ConversionWindow>("&Ingombro",
                                           [](ConversionWindow& w) { w.compact_menu(); }),
        sound_menu_row<ConversionWindow>(),
    });
    return table;
}

// Sets up what lasts as long as the object: size, controls, menus and handlers. Values that must
// start fresh each time the window opens are set in load().
ConversionWindow::ConversionWindow(Session& s) : Form(window_names::kConversion), s_(s) {
    caption = "Misure";
    left = 450;
    top = 1575;
    width = 4590;  // the client area as designed
    height = full_height;
    back = rgb(0x808080);
    add_rows(control_table());
    add_menus(menu_table());

    // Both unit lists get the same handlers. Capturing the pointer `list` by value is enough,
    // because it points to a string literal that outlives the lambdas.
    for (const char* list : {"Mis1", "Mis2"}) {
        ControlHandlers& h = on(list);
        // A click on a list cancels a waiting Ric or Mem prefix and refills the rows before a unit
        // is chosen.
        h.mouse_down = [this](int) {
            clear_prefixes();
            fill_lists();
        };
        // The typed character is swallowed, and the focus moves to calcola, whose handlers take
        // the characters that follow.
        h.key_press = [this](int, char32_t& c) {
            c = 0;
            set_focus("calcola");
        };
        h.key_down = [this, list](int, int& code) { list_key_down(list, code); };
    }
    on("calcola").key_press = [this](int, char32_t& c) { key_press(c); };
    on("calcola").key_down = [this](int, int& code) { key_down(code); };
}

// The flag that toggle_compact returns is kept, because the next toggle starts from it.
void ConversionWindow::compact_menu() {
    st_.compact_size = toggle_compact(s_, *this, st_.compact_size, compact_height, full_height);
}

// The record is reset first, which also empties the message texts, so apply_language() must come
// later to fill them again. The number of decimals starts from the session's setting and is then
// the window's own.
void ConversionWindow::load() {
    st_ = ConversionState{};
    st_.window_decimals = s_.state.decimals;
    s_.state.measures_window_state = MeasuresWindowState::Open;
    // Each list gets 13 blank rows before apply_language() calls fill_lists().
    for (const char* list : {"Mis1", "Mis2"})
        ctl(list).items.assign(13, std::string());
    apply_language();
    set_focus("calcola");
}

// The language is applied again on each activation, so a change made while another window was in
// front shows here.
void ConversionWindow::activate() {
    show_companion_marks(s_, *this, "primo");
    apply_language();
    set_focus("calcola");
}

void ConversionWindow::unload() {
    s_.state.measures_window_state = MeasuresWindowState::Closed;
}

// By key, the close plays the sound and goes back to the main window; Escape passes false and does
// neither. The session reference is copied to a local first, because s_ may not be read once
// unload has destroyed the window. Without a desktop there is nothing to unload from, and the call
// ends after the sound.
void ConversionWindow::close_window(bool by_key) {
    Session& s = s_;
    if (by_key) play_key_sound(s);
    if (!desktop()) return;
    s.desktop.unload(*this);  // `this` is gone from here on
    if (by_key) return_to_main(s);
}

// The two messages are copied into the record so that later code can show them without asking for
// the language.
void ConversionWindow::apply_language() {
    apply_tips_and_texts(*this, s_.state.language);
    st_.enter_number_text = kEnterNumberText.in(s_.state.language);
    st_.too_large_text = kTooLargeText.in(s_.state.language);
    fill_lists();
}

// Every character is consumed, whether or not it matches a row: it is saved, then cleared before
// any action runs. The context is a snapshot of the window at this moment, so a pending prefix or
// a hidden key changes what the same character does.
void ConversionWindow::key_press(char32_t& c) {
    const char32_t typed = c;
    c = 0;
    const KeyContext ctx{
        .hex_source = base_of(st_.source_unit) == NumberBase::Hexadecimal,
        .binary_source = base_of(st_.source_unit) == NumberBase::Binary,
        .temperature = category() == Category::Temperature,
        .recall_pending = st_.recall_pending,
        .store_pending = st_.store_pending,
        .ric_visible = ctl("ric").visible,
        .sto_visible = ctl("Sto").visible,
    };
    if (const std::optional<ConversionKeyEntry> key = map_conversion_key(typed, ctx))
        control_table().press(*this, *key);
}

// Delete clears without the key sound and Escape closes without it; other codes pass through
// unchanged.
void ConversionWindow::key_down(int& code) {
    if (code == keys::Delete) {
        code = 0;
        clear(false);
    } else if (code == keys::Escape) {
        code = 0;
        close_window(false);
    }
}

// Lets digits be entered while a list has the focus: code 98 gives 98 - 96 = 2 and goes to
// digit(2).
void ConversionWindow::list_key_down(std::string_view list, int& code) {
    if (code >= keypad_0 && code <= keypad_9) {
        const int d = code - keypad_0;
        code = 0;
        digit(d);
    } else if (code == keys::Up || code == keys::Down) {
        // The arrows are handled here and their code cleared, so the step goes through pick(). A
        // step past either end is dropped: Up from row 0 gives -1 and nothing is picked.
        const Control& c = ctl(list);
        const int row = c.list_index + (code == keys::Up ? -1 : 1);
        code = 0;
        if (row >= 0 && row < static_cast<int>(c.items.size())) pick(list, -1, row);
    } else if (code == keys::Escape) {
        code = 0;
        close_window(false);
    }
}

namespace {

using Field = FieldRow<ConversionState>;
using C = ConversionState;

// The fields vexio-script reads: the digit cells by position, from 0; the rest ignore the index.
constexpr std::array kStateFields{
    Field{"input_value", member_text<&C::input_value>},
    Field{"result_value", member_text<&C::result_value>},
    Field{"typed_text", member_text<&C::typed_text>},
    Field{"key_text", member_text<&C::key_text>},
    Field{"recall_pending", member_text<&C::recall_pending>},
    Field{"store_pending", member_text<&C::store_pending>},
    Field{"decimals_armed", member_text<&C::decimals_armed>},
    Field{"window_decimals", member_text<&C::window_decimals>},
    Field{"compact_size", member_text<&C::compact_size>},
    Field{"enter_number_text", member_text<&C::enter_number_text>},
    Field{"too_large_text", member_text<&C::too_large_text>},
    Field{"digit_cells", element_text<&C::digit_cells>},
};

}  // namespace

// Only fields with a row in kStateFields can be read by name, so a new member of the record needs
// a row there too.
std::optional<std::string> ConversionWindow::state_field(std::string_view field, int index) const {
    return print_field(kStateFields, st_, field, index);
}

// The factory keeps a reference to the session, which must therefore outlive the registration. It
// has to run before open_conversion_window() asks for the form by name.
void register_conversion_window(Session& s) {
    s.desktop.register_form(window_names::kConversion,
                            [&s] { return std::make_unique<ConversionWindow>(s); });
}

void open_conversion_window(Session& s) {
    Form& f = s.desktop.form(window_names::kConversion);
    s.desktop.show(f);
}

// Does nothing when the window is not loaded. Unlike close_window(), it does not return to the
// main window.
void close_conversion_window(Session& s) {
    if (Form* f = s.desktop.loaded(window_names::kConversion)) s.desktop.unload(*f);
}

// The state goes back to Open before the window is activated, so a second call returns false until
// X is written again. The result is true even when the window is no longer shown; then only the
// state changes.
bool conversion_take_focus_back(Session& s) {
    if (s.state.measures_window_state != MeasuresWindowState::XWritten) return false;
    s.state.measures_window_state = MeasuresWindowState::Open;
    if (Form* f = s.desktop.loaded(window_names::kConversion); f && s.desktop.is_shown(*f)) {
        s.desktop.activate(*f);
        f->set_focus("calcola");
    }
    return true;
}

}  // namespace vexio::inline conversion
