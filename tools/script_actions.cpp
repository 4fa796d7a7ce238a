// The user's actions of a script: each reaches the windows only through the
// event entry points a desktop host uses.
#include <algorithm>

#include "tools/script_error.h"
#include "tools/script_keys.h"
#include "tools/script_runner.h"
#include "tools/text_box_editing.h"

namespace vexio::inline tools::script {

namespace {

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Controls that take the keyboard focus when clicked.
bool takes_focus(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
        case ControlKind::DriveList:
        case ControlKind::DirList:
        case ControlKind::FileList:
            return true;
        default:
            return false;
    }
}

// The kinds that pick accepts: those whose entries can be chosen by their text.
bool is_list(ControlKind kind) {
    return kind == ControlKind::ListBox || kind == ControlKind::ComboBox ||
           kind == ControlKind::DriveList || kind == ControlKind::DirList ||
           kind == ControlKind::FileList;
}

// Counts code points, because the caret is placed by character and not by byte: "Fläche" is 7
// bytes but 6 characters. Text that is not valid UTF-8 falls back to its byte count.
int char_count(const std::string& text) {
    const auto chars = decode_utf8(text);
    return chars ? static_cast<int>(chars->size()) : static_cast<int>(text.size());
}

}  // namespace

// A mouse press on a control: the focus moves to it when it takes focus,
// then the mouse goes down and the click follows (and the double click).
void Runner::press(const std::string& form, const std::string& control_word, bool twice) {
    // With no form the press is dropped silently; the other actions below treat a null result the
    // same way.
    Form* f = user_form(form);
    if (!f) return;
    Control& c = control(*f, control_word);
    if (!c.visible) {
        throw ScriptError("control " + quoted(control_word) + " of " + quoted(form) +
                          " is not visible");
    }
    // A disabled control ignores the press, as it would for a user, whereas pressing an invisible
    // one is a script error.
    if (!c.enabled) return;
    // The name and index are kept by value because the reference c may dangle once a handler has
    // closed the window.
    const NameRef r = ref(control_word);
    if (takes_focus(c.kind)) event([&] { f->set_focus(r.name, r.index); });
    // Each handler may close the window; look it up again before the next event.
    if (!(f = session_->desktop.loaded(form))) return;
    event([&] { f->mouse_down(r.name, r.index); });
    if (!(f = session_->desktop.loaded(form))) return;
    event([&] { f->click(r.name, r.index); });
    if (!twice || !(f = session_->desktop.loaded(form))) return;
    // The control is looked up afresh, since the first click may have disabled it; then no double
    // click follows.
    if (f->ctl(r.name, r.index).enabled) event([&] { f->dbl_click(r.name, r.index); });
}

// An invisible item stops the script, because a user could not have chosen it.
void Runner::choose_menu(const std::string& form, const std::string& item) {
    Form* f = user_form(form);
    if (!f) return;
    if (!menu_item(*f, item).visible) {
        throw ScriptError("menu item " + quoted(item) + " of " + quoted(form) + " is not visible");
    }
    event([&] { f->menu_click(item); });
}

// A key on the focused control; a text box then edits its text with what
// its handlers let through, as a native text box does.
void Runner::deliver(const std::string& form, const KeyStroke& stroke) {
    // Uses a plain lookup that tolerates a closed window: while a text is typed, one character may
    // close it, and the rest is then dropped without an error.
    Form* f = session_->desktop.loaded(form);
    if (!f) return;
    // The focus is noted before the handlers run. If one of them moves it, the character still
    // goes to the box that had the focus when the key was pressed.
    const std::string focus = f->focus_name();
    const int index = f->focus_index();
    char32_t left = 0;
    // The form returns the character its handlers let through, which may differ from the one sent;
    // 0 means there is nothing left to insert.
    event([&] { left = f->key(stroke); });
    if (left == 0 || focus.empty() || !(f = session_->desktop.loaded(form))) return;
    // The window may have been closed or changed by the handlers, so the box is found again and
    // its state checked only now.
    Control* box = f->find(focus, index);
    if (!box || box->kind != ControlKind::TextBox || box->read_only || !box->enabled) return;
    const auto edited =
        edit_text_box(box->text, box->selection_start, box->selection_length, left, box->multiline);
    // No result means the character changes nothing in the box, so no text event is sent.
    if (!edited) return;
    // The caret is placed before the text event, so a change handler sees it in its new position
    // and can move it; box is not touched afterwards.
    box->selection_start = edited->caret;
    box->selection_length = 0;
    event([&] { f->user_text(focus, index, edited->text); });
}

void Runner::click(const Args& a) {
    press(a[0], a[1], false);
}

void Runner::dblclick(const Args& a) {
    press(a[0], a[1], true);
}

void Runner::menu(const Args& a) {
    choose_menu(a[0], a[1]);
}

// The whole text is decoded before the first key, so a malformed one types nothing at all. Each
// character then passes through the key handlers by itself: "12" and a line feed arrive as 1, 2
// and Enter.
void Runner::type(const Args& a) {
    const auto chars = decode_utf8(a[1]);
    if (!chars) throw ScriptError("the text to type is not UTF-8");
    if (!user_form(a[0])) return;
    for (char32_t c : *chars)
        deliver(a[0], key_for_character(c));
}

// The key name is checked before the window, so a misspelt name is reported even when there is no
// window to receive it.
void Runner::key(const Args& a) {
    const auto stroke = key_named(a[1]);
    if (!stroke) throw ScriptError("unknown key " + quoted(a[1]));
    if (!user_form(a[0])) return;
    deliver(a[0], *stroke);
}

// Replaces the whole text in one event without passing through the key handlers; type is the
// action that exercises those.
void Runner::set(const Args& a) {
    Form* f = user_form(a[0]);
    if (!f) return;
    Control& c = control(*f, a[1]);
    if (c.kind != ControlKind::TextBox && c.kind != ControlKind::ComboBox) {
        throw ScriptError("control " + quoted(a[1]) + " of " + quoted(a[0]) + " is not a text box");
    }
    // Here a disabled or read-only box is an error and not ignored as in press, since the script
    // expects the text to arrive.
    if (!c.visible || !c.enabled || c.read_only) {
        throw ScriptError("the user cannot write in " + quoted(a[1]) + " of " + quoted(a[0]));
    }
    // The caret ends up after the new text, as after a paste over everything.
    c.selection_start = char_count(a[2]);
    c.selection_length = 0;
    const NameRef r = ref(a[1]);
    event([&] { f->user_text(r.name, r.index, a[2]); });
}

void Runner::pick(const Args& a) {
    Form* f = user_form(a[0]);
    if (!f) return;
    Control& c = control(*f, a[1]);
    if (!is_list(c.kind)) {
        throw ScriptError("control " + quoted(a[1]) + " of " + quoted(a[0]) + " is not a list");
    }
    // The entry must match exactly, and the first of several equal ones is taken. A missing entry
    // is an error even when the list is disabled.
    const auto it = std::find(c.items.begin(), c.items.end(), a[2]);
    if (it == c.items.end()) {
        throw ScriptError("list " + quoted(a[1]) + " of " + quoted(a[0]) + " has no entry " +
                          quoted(a[2]));
    }
    if (!c.visible) throw ScriptError("list " + quoted(a[1]) + " is not visible");
    if (!c.enabled) return;
    // The position is worked out before any event, because a focus handler may refill the list and
    // invalidate the iterator.
    const int item = static_cast<int>(it - c.items.begin());
    const NameRef r = ref(a[1]);
    event([&] { f->set_focus(r.name, r.index); });
    // The focus handler may have closed the window, in which case there is no list left to pick
    // from.
    if (!(f = session_->desktop.loaded(a[0]))) return;
    event([&] { f->pick(r.name, r.index, item); });
}

void Runner::activate(const Args& a) {
    Form& f = shown_form(a[0]);
    event([&] { session_->desktop.activate(f); });
}

void Runner::close(const Args& a) {
    Form& f = shown_form(a[0]);
    event([&] { session_->desktop.close(f); });
}

void Runner::open(const Args& a) {
    // The table tells which menu item or control opens each window. Going through it keeps the
    // user's path, so an opener that is not visible stops the script here too.
    const auto it = std::find_if(program_.openers.begin(), program_.openers.end(),
                                 [&](const Opener& o) { return o.form == a[0]; });
    if (it == program_.openers.end()) {
        throw ScriptError("no key opens the window " + quoted(a[0]));
    }
    if (it->menu) {
        choose_menu(std::string(it->from_form), std::string(it->control));
    } else {
        press(std::string(it->from_form), std::string(it->control), false);
    }
}

void Runner::tick(const Args& a) {
    Form& f = loaded_form(a[0]);
    const auto& controls = f.controls();
    // Only the first timer of the window is driven.
    const auto timer = std::find_if(controls.begin(), controls.end(),
                                    [](const Control& c) { return c.kind == ControlKind::Timer; });
    if (timer == controls.end()) throw ScriptError("window " + quoted(a[0]) + " has no timer");
    // A stopped timer does not tick, however long the user waits.
    if (!timer->enabled || timer->interval_ms <= 0) return;
    // One call gives one tick, whatever the interval; no time passes.
    event([&] { f.tick(timer->name, timer->index); });
}

void Runner::clipboard(const Args& a) {
    platform_.clipboard_set_text(a[0]);
}

void Runner::clipboard_clear(const Args&) {
    platform_.clipboard_clear();
}

void Runner::answer(const Args& a) {
    // The comparison is exact, so "Yes" is rejected instead of being read as no.
    if (a[0] != "yes" && a[0] != "no") throw ScriptError("answer yes or no, not " + quoted(a[0]));
    platform_.queue_answer(a[0] == "yes");
}

}  // namespace vexio::inline tools::script
