/*
 * Holds a window's controls, menus and handlers, and turns events from the host into state changes
 * and handler calls. Controls sit in a deque and are found through control_index_, which maps a
 * name and array index to a position; handlers are kept once per name and shared by a whole
 * control array. add() and on() each link the two, so controls and handlers may be created in
 * either order. key() settles the window's own keys first and only then offers the stroke to
 * key_down and key_press.
 */
#include "forms/form.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "forms/desktop.h"

namespace vexio::inline forms {

namespace {

constexpr std::size_t kNoControl = static_cast<std::size_t>(-1);

std::string key_of(std::string_view name, int index) {
    std::string k(name);
    if (index >= 0) {
        k += '(';
        k += std::to_string(index);
        k += ')';
    }
    return k;
}

// Searches depth first, an item before its sub-items, so the first of two equal names in that
// order wins.
MenuItem* find_in(std::vector<MenuItem>& items, std::string_view name) {
    for (MenuItem& m : items) {
        if (m.name == name) return &m;
        if (MenuItem* found = find_in(m.items, name)) return found;
    }
    return nullptr;
}

bool is_list(ControlKind kind) {
    return kind == ControlKind::ListBox || kind == ControlKind::DirList ||
           kind == ControlKind::FileList;
}

// Captions and typed letters both pass through here, so Alt+G and Alt+g both match "Lo&g". Only A
// to Z change.
char32_t lower(char32_t c) {
    return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
}

}  // namespace

char32_t mnemonic_of(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return lower(static_cast<unsigned char>(caption[i + 1]));
    }
    return 0;
}

std::string strip_mnemonic(std::string_view caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Drops the "&" and copies whatever follows without looking at it, so "&&&Save" becomes
        // "&Save"; a lone "&" at the end is kept.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        out += caption[i];
    }
    return out;
}

Form::Form(std::string name) : name_(std::move(name)) {}
Form::~Form() = default;

// Throws on a repeated name and index. The returned reference stays good while more controls are
// added, because push_back on a deque does not move its elements.
Control& Form::add(Control c) {
    if (find(c.name, c.index))
        throw std::logic_error("duplicate control " + key_of(c.name, c.index));
    std::vector<std::size_t>& slots = control_index_[c.name];
    const auto slot = static_cast<std::size_t>(c.index + 1);
    // Gaps are filled with kNoControl: if the first control added has index 3, it takes slot 4 and
    // slots 0 to 3 stay vacant.
    if (slots.size() <= slot) slots.resize(slot + 1, kNoControl);
    slots[slot] = controls_.size();
    // Picks up handlers bound before the control existed. This must come before the move below,
    // which may empty c.name.
    c.handlers = handlers(c.name);
    controls_.push_back(std::move(c));
    return controls_.back();
}

Control* Form::find(std::string_view control_name, int index) {
    auto it = control_index_.find(control_name);
    if (it == control_index_.end() || index < -1) return nullptr;
    const auto slot = static_cast<std::size_t>(index + 1);
    if (slot >= it->second.size() || it->second[slot] == kNoControl) return nullptr;
    return &controls_[it->second[slot]];
}

Control& Form::ctl(std::string_view control_name, int index) {
    if (Control* c = find(control_name, index)) return *c;
    throw std::out_of_range(name_ + " has no control " + key_of(control_name, index));
}

const Control& Form::ctl(std::string_view control_name, int index) const {
    return const_cast<Form*>(this)->ctl(control_name, index);
}

MenuItem* Form::find_menu(std::string_view item_name) {
    return find_in(menus_, item_name);
}

MenuItem& Form::menu(std::string_view item_name) {
    if (MenuItem* m = find_menu(item_name)) return *m;
    throw std::out_of_range(name_ + " has no menu item " + std::string(item_name));
}

// Creates an empty set of handlers on the first request for a name. Only that request has to visit
// the controls, since add() links the ones that come later.
ControlHandlers& Form::on(std::string_view control_name) {
    auto it = handlers_.find(control_name);
    if (it != handlers_.end()) return it->second;
    ControlHandlers& h = handlers_[std::string(control_name)];
    // Map nodes stay where they are, so the controls can keep pointing at h.
    if (auto slots = control_index_.find(control_name); slots != control_index_.end()) {
        for (std::size_t position : slots->second) {
            if (position != kNoControl) controls_[position].handlers = &h;
        }
    }
    return h;
}

void Form::on_menu(std::string_view item_name, std::function<void()> handler) {
    menu_handlers_[std::string(item_name)] = std::move(handler);
}

ControlHandlers* Form::handlers(std::string_view control_name) {
    auto it = handlers_.find(control_name);
    return it == handlers_.end() ? nullptr : &it->second;
}

void Form::set_text(std::string_view control_name, int index, std::string_view text) {
    set_text(ctl(control_name, index), text);
}

void Form::set_text(Control& c, std::string_view text) {
    // Equal text ends here, which also stops a change handler that writes the same text back from
    // calling itself without end.
    if (c.text == text) return;
    c.text.assign(text);
    if (c.handlers && c.handlers->change) c.handlers->change(c.index);
}

void Form::set_focus(std::string_view control_name, int index) {
    if (focus_name_ == control_name && focus_index_ == index) return;
    // The old focus is copied because the fields are overwritten before lost_focus runs; a handler
    // that asks for the focus already sees the new one.
    const std::string old_name = focus_name_;
    const int old_index = focus_index_;
    focus_name_ = std::string(control_name);
    focus_index_ = index;
    if (!old_name.empty()) {
        if (ControlHandlers* h = handlers(old_name); h && h->lost_focus) h->lost_focus(old_index);
    }
    if (ControlHandlers* h = handlers(control_name); h && h->got_focus) h->got_focus(index);
}

void Form::click(std::string_view control_name, int index) {
    Control& c = ctl(control_name, index);
    if (!c.enabled) return;
    if (c.kind == ControlKind::OptionButton) {
        // Option buttons exclude one another within a container. The loop clears the clicked one
        // too, so it is set only afterwards.
        for (Control& other : controls_) {
            if (other.kind == ControlKind::OptionButton && other.container == c.container)
                other.checked = false;
        }
        c.checked = true;
    } else if (c.kind == ControlKind::CheckBox) {
        c.checked = !c.checked;
    }
    if (c.handlers && c.handlers->click) c.handlers->click(index);
}

void Form::dbl_click(std::string_view control_name, int index) {
    if (ControlHandlers* h = handlers(control_name); h && h->dbl_click) h->dbl_click(index);
}

void Form::mouse_down(std::string_view control_name, int index) {
    const Control& c = ctl(control_name, index);
    if (!c.enabled) return;
    if (c.handlers && c.handlers->mouse_down) c.handlers->mouse_down(index);
}

const Control* Form::mnemonic_control(char32_t letter) const {
    // Alt on its own (or with a key that types nothing) names no key, not the first key
    // without an access letter.
    if (letter == 0) return nullptr;
    letter = lower(letter);
    for (const Control& c : controls_) {
        if (!c.visible || !c.enabled || mnemonic_of(c.text) != letter) continue;
        // Other kinds may hold an "&" in ordinary text, such as "a&b", which must not answer to
        // Alt+B.
        if (c.kind == ControlKind::Button || c.kind == ControlKind::OptionButton ||
            c.kind == ControlKind::CheckBox) {
            return &c;
        }
    }
    return nullptr;
}

bool Form::press_mnemonic(char32_t letter) {
    const Control* c = mnemonic_control(letter);
    if (!c) return false;
    click(c->name, c->index);
    return true;
}

char32_t Form::key(const KeyStroke& stroke) {
    bool code_kept = false;
    return key(stroke, code_kept);
}

char32_t Form::key(const KeyStroke& stroke, bool& code_kept) {
    code_kept = false;
    // Copied because handlers may move the focus in mid-stroke; the later steps keep addressing
    // the control that had it at the start.
    const std::string focus = focus_name_;
    const int index = focus_index_;
    Control* focused = focus.empty() ? nullptr : find(focus, index);
    ControlHandlers* h = focus.empty() ? nullptr : handlers(focus);

    if (stroke.alt) {
        // The stroke is used up even when no control has the letter, so nothing typed with Alt
        // reaches key_down or key_press.
        press_mnemonic(stroke.character);
        return 0;
    }
    const bool on_button = focused && focused->kind == ControlKind::Button;
    if (stroke.code == keys::Escape && !cancel_control.empty()) {
        click(cancel_control);
        return 0;
    }
    // The keyboard's way to the double click: Enter on the entry chosen in a list.
    if (stroke.code == keys::Enter && focused && is_list(focused->kind) &&
        focused->list_index >= 0 && h && h->dbl_click) {
        h->dbl_click(index);
        return 0;
    }
    if (stroke.code == keys::Enter && (on_button || !default_control.empty())) {
        // A focused button takes Enter ahead of the default one. The default is clicked as a lone
        // control, hence the -1.
        click(on_button ? focus : default_control, on_button ? index : -1);
        return 0;
    }
    if (stroke.code == keys::Space && on_button) {
        click(focus, index);
        return 0;
    }
    if (stroke.code != 0 && h && h->key_down) {
        // The handler gets a copy of the code: setting it to zero ends the stroke, while another
        // value alters neither code_kept nor the character worked out below.
        int code = stroke.code;
        h->key_down(index, code);
        if (code == 0) return 0;
    }
    code_kept = stroke.code != 0;
    char32_t ch = stroke.character;
    // These key codes equal their control characters, so Enter arriving without a character still
    // gives key_press a 13. Delete must stay out: its 46 would read as a full stop.
    if (ch == 0 && (stroke.code == keys::Backspace || stroke.code == keys::Enter ||
                    stroke.code == keys::Escape)) {
        ch = static_cast<char32_t>(stroke.code);
    }
    // The handler may have moved the focus or changed the window; look it up again.
    h = focus.empty() ? nullptr : handlers(focus);
    if (ch != 0 && h && h->key_press) h->key_press(index, ch);
    return ch;
}

void Form::user_text(std::string_view control_name, int index, std::string text) {
    set_text(control_name, index, std::move(text));
}

void Form::pick(std::string_view control_name, int index, int item) {
    Control& c = ctl(control_name, index);
    if (item < 0 || item >= static_cast<int>(c.items.size())) return;
    c.list_index = item;
    if (c.kind == ControlKind::ComboBox) {
        // The change handler runs before click here; picking the entry whose text is already shown
        // runs click alone.
        set_text(c, c.items[static_cast<std::size_t>(item)]);
    }
    if (c.handlers && c.handlers->click) c.handlers->click(index);
}

void Form::menu_click(std::string_view item_name) {
    MenuItem& m = menu(item_name);
    if (!m.enabled) return;
    auto it = menu_handlers_.find(item_name);
    if (it != menu_handlers_.end() && it->second) it->second();
}

bool Form::has_menu_handler(std::string_view item_name) const {
    auto it = menu_handlers_.find(item_name);
    return it != menu_handlers_.end() && static_cast<bool>(it->second);
}

void Form::tick(std::string_view control_name, int index) {
    if (ControlHandlers* h = handlers(control_name); h && h->timer) h->timer(index);
}

void place_over(Form& w, const Form& under) {
    // A window 4000 wide over one at 1000 that is 6000 wide lands at 1000 + 2000 / 2 = 2000. A
    // wider window can come out negative and is held at 0.
    w.left = std::max(0, under.left + (under.width - w.width) / 2);
    w.top = std::max(0, under.top + (under.height - w.height) / 2);
}

}  // namespace vexio::inline forms
