/*
 * Shows the keyboard card beside the main window and keeps its flags and the main window's menu
 * mark in step. Opening goes through toggle_keyboard_window, which sets both before showing the
 * card; closing goes through the desktop's unload, and the window's own unload() clears both.
 * Folding changes the window height and a flag, nothing else. The card is meant to be read, not
 * typed into, so its handlers give the focus back to the main window.
 */
#include "help/keyboard_window.h"

#include <array>
#include <string>

#include "core/field_table.h"
#include "forms/window_names.h"
#include "help/keyboard_cards.h"
#include "session/companion_window.h"

namespace vexio::inline help {

namespace {

constexpr const char* kMenuItem = "tasti";

// Where the card opens, in screen twips: beside the main window's usual place.
constexpr int kOpenLeft = 4485;
constexpr int kOpenTop = 30;

// Wider than designed: a desktop's title bar, with its keys, needs this room to show the title.
constexpr int kWidth = 2880;
constexpr int kKeyTop = 30;
constexpr int kKeyHeight = 240;
// The cards start where the folded card ends, so that folding leaves the keys alone.
constexpr int kTextTop = kKeyboardCardCompactHeight;
// The keys end at 30 + 240 = 270 twips; a smaller compact height would put the text over them and
// cut them off when folded.
static_assert(kTextTop >= kKeyTop + kKeyHeight);

constexpr std::array kTips = std::to_array<Tip>({
    {"Command1", -1, {"Chiudi la scheda", "Karte schließen", "Close the card"}},
    {"Command2",
     -1,
     {"Riduci la scheda alla riga dei tasti, o ripristinala (Q)",
      "Karte auf die Tastenzeile verkleinern oder wiederherstellen (Q)",
      "Shrink the card to its key row, or restore it (Q)"}},
    {"Text1", -1, {"Comandi da tastiera", "Tastaturbefehle", "Keyboard commands"}},
    {"Text2", -1, {"Comandi da tastiera", "Tastaturbefehle", "Keyboard commands"}},
});

// With no main window loaded, or no such menu item, this does nothing.
void set_menu_mark(Session& s, bool checked) {
    if (Form* main = s.desktop.loaded(window_names::kMain)) {
        if (MenuItem* item = main->find_menu(kMenuItem)) item->checked = checked;
    }
}

// Top and height add up to the full card height, so the box reaches the bottom of the unfolded
// card.
Control card_box(const char* name, std::span<const CardLine> card) {
    return {.name = name,
            .kind = ControlKind::TextBox,
            .text = card_text(card),
            .left = 0,
            .top = kTextTop,
            .width = kWidth,
            .height = kKeyboardCardFullHeight - kTextTop,
            .multiline = true,
            .read_only = true,
            .tab_stop = false};
}

}  // namespace

KeyboardWindow::KeyboardWindow(Session& s) : Form(window_names::kKeyboardCard), s_(s) {
    caption = "Tastiera";
    width = kWidth;
    height = kKeyboardCardFullHeight;
    minimize_box = false;
    add({.name = "Command1",
         .kind = ControlKind::Button,
         .text = "EXIT",
         .left = 60,
         .top = kKeyTop,
         .width = 1215,
         .height = kKeyHeight,
         .tab_stop = false});
    // The button is inset by 30 twips at top and bottom, which centres it on the taller EXIT key.
    // It ends at 2880 - 405 + 255 = 2730, 150 twips short of the window's width.
    add({.name = "Command2",
         .kind = ControlKind::Button,
         .left = kWidth - 405,
         .top = kKeyTop + 30,
         .width = 255,
         .height = kKeyHeight - 60,
         .tab_stop = false});
    // The two boxes occupy the same place; load() makes one of them visible.
    add(card_box("Text1", italian_card()));
    add(card_box("Text2", english_card()));
    tips = {kTips};

    on("Command1").mouse_down = [this](int) { exit_press(); };
    on("Command2").mouse_down = [this](int) { toggle_compact(); };
    // The focus can reach a box by a click, a press or a focus change, so each of these events
    // sends it back.
    for (const char* box : {"Text1", "Text2"}) {
        on(box).click = [this](int) { focus_main_window(); };
        on(box).mouse_down = [this](int) { focus_main_window(); };
        on(box).got_focus = [this](int) { focus_main_window(); };
    }
}

void KeyboardWindow::load() {
    const Language language = s_.state.language;
    apply_tips(*this, language);
    // There are two cards for three languages: German gets the English one, though its tips are
    // German.
    const bool italian = language == Language::Italian;
    ctl("Text1").visible = italian;
    ctl("Text2").visible = !italian;
}

void KeyboardWindow::activate() {
    topmost = true;
    place_main_topmost(s_, always_on_top(s_.state));
    focus_main_window();
}

void KeyboardWindow::unload() {
    // Clearing here covers both ways of closing, the EXIT key and the menu toggle, so neither has
    // to do it.
    flags_ = {};
    set_menu_mark(s_, false);
}

namespace {

// The fields vexio-script reads; the index is ignored.
constexpr std::array kStateFields{
    FieldRow<KeyboardCardFlags>{"keyboard_shown", member_text<&KeyboardCardFlags::keyboard_shown>},
    FieldRow<KeyboardCardFlags>{"keyboard_compact",
                                member_text<&KeyboardCardFlags::keyboard_compact>},
};

}  // namespace

std::optional<std::string> KeyboardWindow::state_field(std::string_view field, int index) const {
    return print_field(kStateFields, flags_, field, index);
}

void KeyboardWindow::toggle_compact() {
    play_key_sound(s_);
    // The flag is -1 for folded and 0 for unfolded; code that reads it should test against 0, not
    // 1.
    flags_.keyboard_compact = flags_.keyboard_compact == 0 ? -1 : 0;
    // The text boxes are not touched: they start at the compact height, so the shorter window
    // simply ends above them.
    height = flags_.keyboard_compact != 0 ? kKeyboardCardCompactHeight : kKeyboardCardFullHeight;
    focus_main_window();
}

void KeyboardWindow::focus_main_window() {
    activate_main(s_);
}

void KeyboardWindow::exit_press() {
    play_key_sound(s_);
    // The session reference is copied out first, because s_ can no longer be read once the window
    // is unloaded.
    Session& s = s_;
    // unload() clears the flags and the menu mark; this object is gone afterwards.
    s.desktop.unload(*this);
    activate_main(s);
}

KeyboardCardFlags keyboard_card_flags(const Session& s) {
    // The cast gives null both for a card that is not loaded and for a form of another type;
    // either way the default flags are returned.
    if (const auto* card =
            dynamic_cast<const KeyboardWindow*>(s.desktop.loaded(window_names::kKeyboardCard))) {
        return card->flags();
    }
    return {};
}

void toggle_keyboard_window(Session& s) {
    play_key_sound(s);
    // An open card is closed, and its unload() takes the menu mark away.
    if (Form* open = s.desktop.loaded(window_names::kKeyboardCard)) {
        s.desktop.unload(*open);
        return;
    }
    auto& card = s.desktop.form_as<KeyboardWindow>(window_names::kKeyboardCard);
    // Flag, position and mark are set before show(), so the card appears in its place with its
    // state already right.
    card.set_shown();
    card.left = kOpenLeft;
    card.top = kOpenTop;
    card.topmost = true;
    set_menu_mark(s, true);
    s.desktop.show(card);
}

void toggle_keyboard_compact(Session& s) {
    // Without a loaded card nothing happens, not even the key sound, which toggle_compact() plays.
    if (auto* card = dynamic_cast<KeyboardWindow*>(s.desktop.loaded(window_names::kKeyboardCard)))
        card->toggle_compact();
}

}  // namespace vexio::inline help
