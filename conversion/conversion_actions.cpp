// The conversion window's entry, compute and exchange handlers.
#include <algorithm>

#include "conversion/conversion_layout.h"
#include "conversion/conversion_window.h"
#include "core/number_pattern.h"
#include "core/text_number.h"

namespace vexio::inline conversion {

namespace {

constexpr int list_rows = 23;  // rows written at every fill: the longest category, length

}  // namespace

// Helpers.

Category ConversionWindow::category() const {
    for (int i = 0; i < category_count; ++i) {
        if (ctl("Option3", i).checked) return static_cast<Category>(i);
    }
    return Category::Length;
}

std::optional<NumberBase> ConversionWindow::base_of(std::string_view list) const {
    if (category() != Category::Numbers) return std::nullopt;
    return find_number_base(ctl(list).text);
}

// An empty base compares unequal to both, so this is false in the other categories. True means
// that the field holds digit text rather than a number.
bool ConversionWindow::base_source() const {
    const auto b = base_of("Mis1");
    return b == NumberBase::Hexadecimal || b == NumberBase::Binary;
}

bool ConversionWindow::base_target() const {
    const auto b = base_of("Mis2");
    return b == NumberBase::Hexadecimal || b == NumberBase::Binary;
}

ConversionDisplay ConversionWindow::display() const {
    return {.window_decimals = st_.window_decimals,
            .main_decimals = s_.state.decimals,
            .sci = s_.state.sci_display,
            .format = s_.platform.number_format()};
}

void ConversionWindow::show_input() {
    ctl("num_da").text =
        format_conversion_number(st_.input_value, ConversionField::Input, display());
    // The text on show is now a formatted value, so the next key starts a new number instead of
    // adding to the old digits.
    st_.typed_text.clear();
}

void ConversionWindow::show_result() {
    ctl("Num_a").text =
        st_.result_beyond_range
            ? st_.too_large_text
            : format_conversion_number(st_.result_value, ConversionField::Result, display());
}

void ConversionWindow::show_echo() {
    ctl("num_da").text = entry_echo(st_.input_value, st_.typed_text, display());
}

void ConversionWindow::clear_prefixes() {
    st_.recall_pending = false;
    st_.store_pending = false;
}

void ConversionWindow::show(std::string_view name, int index, bool visible) {
    ctl(name, index).visible = visible;
}

// Categories and unit lists.

void ConversionWindow::choose_category() {
    set_focus("calcola");
    play_key_sound(s_);
    clear_prefixes();
    for (int i = first_letter_key; i <= last_letter_key; ++i)
        show("Command1", i, false);
    empty_unit_choices();
    show("chs", -1, category() == Category::Temperature);
    for (int i = 0; i <= point_key; ++i)
        show("Command1", i, true);
    // Takes back the widths and places that a binary source or target gave; the registers below
    // come back for the same reason.
    ctl("num_da").width = 1935;
    ctl("Num_a").width = 1935;
    ctl("Num_a").top = 4440;
    ctl("incolla").top = 2280;
    ctl("copia").top = 4440;
    ctl("calcola").top = 4440;
    show("Sto", -1, true);
    show("ric", -1, true);
    for (std::string_view r : register_keys)
        show(r, -1, true);
    fill_lists();
}

void ConversionWindow::empty_unit_choices() {
    for (const char* list : {"Mis1", "Mis2"}) {
        ctl(list).list_index = -1;
        set_text(list, "");
    }
}

// Both lists get the category's names in the current language; the rows after
// them are emptied up to the longest category's length, so a list never shrinks.
void ConversionWindow::fill_lists() {
    for (const auto& [list, which] :
         {std::pair{"Mis1", UnitList::Source}, std::pair{"Mis2", UnitList::Target}}) {
        const std::vector<std::string> names = list_names(category(), s_.state.language, which);
        std::vector<std::string>& items = ctl(list).items;
        items.resize(std::max<std::size_t>(items.size(), list_rows));
        // Names past list_rows would not be written, so the constant must grow with the longest
        // category.
        for (std::size_t k = 0; k < list_rows; ++k)
            items[k] = k < names.size() ? names[k] : "";
    }
}

void ConversionWindow::choose_source() {
    set_focus("calcola");
    play_key_sound(s_);
    clear_prefixes();
    ctl("Label3").text = ctl("Mis1").text;
    ctl("Num_a").text.clear();
    const std::optional<NumberBase> source = base_of("Mis1");
    // Binary leaves the digit keys 0 and 1. The field widens for the longer text, and recall and
    // the registers go, as a recalled number has no place in a field of digits.
    if (source == NumberBase::Binary) {
        ctl("incolla").top = 2000;
        ctl("num_da").width = 3600;
        for (std::string_view r : register_keys)
            show(r, -1, false);
        show("ric", -1, false);
        for (int i = 2; i <= last_letter_key; ++i)
            show("Command1", i, false);
        return;
    }
    // Everything is brought back first, since the last source may have been binary; a hexadecimal
    // one then hides the registers again and shows the letters.
    for (std::string_view r : register_keys)
        show(r, -1, true);
    show("ric", -1, true);
    for (int i = 2; i <= point_key; ++i)
        show("Command1", i, true);
    ctl("incolla").top = 2280;
    ctl("num_da").width = 1935;
    const bool hex = source == NumberBase::Hexadecimal;
    if (hex) {
        for (std::string_view r : register_keys)
            show(r, -1, false);
        show("ric", -1, false);
    }
    for (int i = first_letter_key; i <= last_letter_key; ++i)
        show("Command1", i, hex);
    show("Sto", -1, base_of("Mis2") != NumberBase::Hexadecimal);
}

void ConversionWindow::choose_target() {
    set_focus("calcola");
    play_key_sound(s_);
    clear_prefixes();
    ctl("Label4").text = ctl("Mis2").text;
    ctl("Num_a").text.clear();
    if (base_of("Mis2") == NumberBase::Binary) {
        ctl("calcola").top = 4150;
        ctl("copia").top = 4150;
        ctl("Num_a").width = 3600;
        ctl("Num_a").top = 4440;
    } else {
        ctl("calcola").top = 4320;
        ctl("copia").top = 4440;
        ctl("Num_a").top = 4440;
        ctl("Num_a").width = 1935;
    }
    show("Sto", -1, !base_target());
}

void ConversionWindow::select_row(std::string_view list, int row) {
    Control& c = ctl(list);
    c.list_index = row;
    // Row -1, no choice, and a row past the end both give an empty text, while list_index keeps
    // the row as passed.
    const bool valid = row >= 0 && row < static_cast<int>(c.items.size());
    set_text(list, valid ? c.items[static_cast<std::size_t>(row)] : std::string());
}

// The source list takes the target's row first, then the target list the old
// source row; each runs the unit choice as a click would.
void ConversionWindow::exchange_rows() {
    // Saved first, as select_row overwrites it: rows 2 and 5 become 5 and 2. choose_target has to
    // come last, since it settles the store key from the new target, which choose_source cannot
    // see yet.
    const int source_row = ctl("Mis1").list_index;
    select_row("Mis1", ctl("Mis2").list_index);
    choose_source();
    select_row("Mis2", source_row);
    choose_target();
}

// Entry.

void ConversionWindow::digit(int index) {
    // One key can have several meanings, tried in this order: number of decimals, register to
    // recall, register to store, digit of a base, digit of a number.
    set_focus("calcola");
    play_digit_sound(s_);
    const bool point = index == point_key;
    if (st_.decimals_armed) {
        st_.decimals_armed = false;
        // The point and the letters name no number of decimals; such a key is used up and only
        // disarms.
        if (index > 9) return;
        st_.window_decimals = index;
        // A digit text in either field is not a number to redraw.
        if (!base_source()) show_input();
        if (!base_target()) show_result();
        return;
    }
    const int n = index <= 9 ? index : 0;  // the letters count as register 0
    // The point passes both prefix tests by, so the prefix stays pending for the key after it.
    if (st_.recall_pending && !point) {
        st_.input_value = s_.services.read_memory(n);
        st_.recall_pending = false;
        show_input();
        return;
    }
    if (st_.store_pending && !point) {
        st_.store_pending = false;
        // A refused entry leaves result_value at 0, which would be stored as if it were a result.
        // The prefix is used up either way.
        if (!st_.result_beyond_range) s_.services.write_memory(n, st_.result_value);
        return;
    }
    const std::string& caption_text = ctl("Command1", index).text;
    if (base_source()) {
        if (point) return;
        st_.key_text = caption_text;
        st_.typed_text += caption_text;
        ctl("num_da").text = st_.typed_text;
        return;
    }
    if (point && !st_.typed_text.empty() && st_.typed_text.back() == '.') return;
    // The text is held with "." whatever the caption shows: the keys 1 , 5 are kept as 1.5, the
    // form that text_to_number is given.
    const std::string key = caption_text == "," ? std::string(".") : caption_text;
    st_.key_text = key;
    st_.typed_text += key;
    take_typed_number();
}

bool ConversionWindow::typed_beyond_range() const {
    // Digit text of a base is exempt: 1 followed by 309 zeros is too large as a decimal number but
    // ordinary as binary digits.
    return !base_source() && text_to_number(st_.typed_text).overflow;
}

void ConversionWindow::take_typed_number() {
    if (typed_beyond_range()) {
        refuse_typed_number();
        return;
    }
    // The whole text is read again at each change, so digit and backspace share this method
    // without undoing anything.
    st_.input_value = text_to_number(st_.typed_text).value;
    show_echo();
}

// A number typed beyond the double range is kept as typed but neither cut
// to the digits that fit nor converted: the input is 0 and there is no
// result to store or copy until the text is shortened or dropped.
void ConversionWindow::refuse_typed_number() {
    st_.input_value = 0;
    st_.result_value = 0;
    st_.result_beyond_range = true;
    ctl("num_da").text = st_.too_large_text;
    ctl("Num_a").text.clear();
    play_error_sound(s_);
}

void ConversionWindow::backspace() {
    set_focus("calcola");
    play_key_sound(s_);
    if (!st_.typed_text.empty()) st_.typed_text.pop_back();
    if (base_source()) {
        ctl("num_da").text = st_.typed_text;
        return;
    }
    take_typed_number();
}

void ConversionWindow::change_sign() {
    set_focus("calcola");
    play_key_sound(s_);
    st_.input_value = -st_.input_value;
    show_echo();
    // The text has to follow the value, or the next digit would bring the old sign back: 25
    // becomes -25, and 3 makes it -253. After a recall the text is empty and becomes a lone minus,
    // so 5 then gives -5.
    if (st_.typed_text.empty() || st_.typed_text.front() != '-') {
        st_.typed_text.insert(st_.typed_text.begin(), '-');
    } else {
        st_.typed_text.erase(st_.typed_text.begin());
    }
}

// Drops the numbers and their texts, and with them the mark of a result beyond the range. Armed
// decimals and pending prefixes are left as they are.
void ConversionWindow::clear(bool sound) {
    set_focus("calcola");
    if (sound) play_key_sound(s_);
    st_.input_value = 0;
    st_.result_value = 0;
    st_.result_beyond_range = false;
    ctl("num_da").text.clear();
    ctl("Num_a").text.clear();
    st_.typed_text.clear();
}

void ConversionWindow::toggle_decimals() {
    set_focus("calcola");
    play_digit_sound(s_);
    // A second press cancels; otherwise the next key goes to the first branch of digit and sets
    // the decimals, 0 to 9.
    st_.decimals_armed = !st_.decimals_armed;
}

}  // namespace vexio::inline conversion
