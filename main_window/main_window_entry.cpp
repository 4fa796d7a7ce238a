// Number entry: the digit keys, backspace, change of sign and exponent entry.
#include <cmath>

#include "core/display_formatter.h"
#include "core/number_pattern.h"
#include "core/stack.h"
#include "core/text_number.h"
#include "main_window/entry_text.h"
#include "main_window/main_window.h"

namespace vexio::inline main_window {

namespace {

// Used for x above 0; zero and negative values take the next pattern, which differs only in E- for
// E+.
constexpr NumberPattern kEntrySci = parse_pattern("0.00E+0#");
constexpr NumberPattern kEntrySciNonPositive = parse_pattern("0.00E-0#");
// The section after the semicolon serves negative values: it writes its own minus and allows one
// decimal fewer.
constexpr NumberPattern kMantissa = parse_pattern("#,##0.############;-#,##0.###########");
// Ends in the decimal point, so typed_display can append the typed decimals directly.
constexpr NumberPattern kIntegerPart = parse_pattern("#,##0.");

// X as the entry display shows it: the integer part with separators, then
// the typed decimals. The sign is written apart so that -0.5 keeps it.
std::string typed_display(double x, std::string_view tail, const NumberFormat& nf) {
    // With x = -1234.5 and the tail "50" this joins "-", the grouped 1234 with its decimal
    // separator, and "50", so the typed final zero stays visible.
    std::string text = x < 0 ? "-" : "";
    text += format_pattern(std::fabs(std::trunc(x)), kIntegerPart, nf);
    text += tail;
    return text;
}

// The digit a key of the digit array counts as in a pending sequence.
int register_digit(int index) {
    // Index 10 is the comma, 11 is "00" and 12 is "000"; as a register or a number of decimals
    // they count as 0.
    return index < 10 ? index : 0;
}

}  // namespace

void MainWindow::digit_key(int index) {
    play_digit_sound(s_);
    focus_enter_key();
    // A pending sequence takes the digit before number entry sees it, so X and the entry text are
    // not touched here. The calendar gets the raw index, as number_entry does.
    switch (st_.entry_state) {
        case EntryState::StorePending:
        case EntryState::StoreAddPending:
        case EntryState::StoreSubtractPending:
        case EntryState::StoreMultiplyPending:
        case EntryState::StoreDividePending:
        case EntryState::RecallPending:
            complete_memory(register_digit(index));
            return;
        case EntryState::DecimalsPending:
            complete_decimals(register_digit(index));
            return;
        case EntryState::CalendarIdle:
            calendar_digit(index);
            return;
        case EntryState::Plain:
        case EntryState::ScientificIdle:
            number_entry(index);
            return;
    }
}

// Returns true only when the entry text was restarted. The lift has to come first, while X still
// holds the result that number_entry is about to overwrite.
bool MainWindow::begin_digit() {
    // The stack-lift rule: a result is pushed up by the first digit of a new number.
    if (!st_.lift_disabled) {
        lift(st_);
        st_.lift_disabled = true;
    }
    if (!st_.new_entry) return false;
    // show_entry measures the text now on display; a long result left there would push the first
    // digit of the new number into scientific notation.
    set_text(*visualizzatore_, "");
    st_.new_entry = false;
    st_.lift_disabled = true;
    st_.entry_text.clear();
    return true;
}

void MainWindow::number_entry(int index) {
    if (begin_digit()) entry_negative_ = false;
    // The caption is what gets typed: "00" appends two zeros, and the comma is stored as a point
    // for read_number.
    st_.key_text = ctl("Command1", index).text;
    if (st_.exponent_entry) {
        exponent_digit();
        return;
    }
    const std::string before = st_.entry_text;
    st_.entry_text += st_.key_text == "," ? "." : st_.key_text;
    const std::optional<double> v = read_number(st_.entry_text);
    if (!v) {
        // Too many digits for a double: the entry ends and X keeps its last value.
        st_.entry_text = before;
        show_error(ErrorCode::Generic);
        return;
    }
    // The entry text holds no sign; entry_negative_ carries it. A zero gets none, which avoids a
    // negative zero in X.
    st_.stack_x() = entry_negative_ && *v != 0 ? -*v : *v;
    st_.x_from_keyboard = true;
    show_entry();
}

double MainWindow::entry_value() const {
    const double v = read_number(st_.entry_text).value_or(0);
    return entry_negative_ && v != 0 ? -v : v;
}

void MainWindow::show_entry() {
    // The decimals come from the typed text, not from X: "12.50" gives the tail "50", whose last
    // zero the number itself could not show.
    const std::size_t point = st_.entry_text.find('.');
    const std::string tail = point == std::string::npos ? "" : st_.entry_text.substr(point + 1);
    const double x = st_.stack_x();
    const auto scientific = [&] { return format(x, x > 0 ? kEntrySci : kEntrySciNonPositive); };
    if (st_.sci_display) {
        set_text(*visualizzatore_, scientific());
        return;
    }
    // This tests the text shown before the present key, so the switch comes one key after the
    // display has passed 23 characters. The flag then keeps the entry scientific, even after a
    // backspace, until it is cleared, as format_x does.
    if (utf8_length(visualizzatore_->text) > 23 || st_.entry_overflow) {
        set_text(*visualizzatore_, scientific());
        st_.entry_overflow = true;
        return;
    }
    set_text(*visualizzatore_, typed_display(x, tail, s_.platform.number_format()));
}

void MainWindow::exponent_digit() {
    // The label doubles as the buffer of typed exponent digits: the new digit is appended to its
    // text, and the number is read back from the result.
    st_.entry_exponent =
        exponent_from_label(append_exponent_digit(ctl("esponente").text, st_.key_text));
    if (apply_exponent()) show_exponent(0);
}

// X is recomputed from the saved mantissa, not from the present X, so each new exponent replaces
// the last one instead of adding to it. On failure X keeps its value and show_error puts the
// exponent labels away, so callers must not redraw them.
bool MainWindow::apply_exponent() {
    const std::optional<double> x = exponent_entry_value(st_.entry_mantissa, st_.entry_exponent);
    if (!x) {
        show_error(ErrorCode::Generic);
        return false;
    }
    st_.stack_x() = *x;
    st_.x_from_keyboard = true;
    return true;
}

void MainWindow::show_exponent(int min_digits) {
    set_text("esponente", exponent_label(st_.entry_exponent, min_digits));
}

void MainWindow::backspace_key() {
    begin_key();
    if (in_calendar_mode()) {
        calendar_backspace();
        return;
    }
    // A finished result is not editable; only a number still being entered loses a digit.
    if (st_.new_entry) return;
    if (st_.exponent_entry) {
        std::string text = ctl("esponente").text;
        if (!text.empty()) text.pop_back();
        st_.entry_exponent = exponent_from_label(text);
        if (apply_exponent()) {
            show_exponent(2);
            st_.lift_disabled = true;
        }
        return;
    }
    if (!st_.entry_text.empty()) st_.entry_text.pop_back();
    // What is left reads as zero and is shown without a sign, so it keeps none.
    if (read_number(st_.entry_text).value_or(0) == 0) entry_negative_ = false;
    // With "12" typed and the sign negative, one backspace leaves "1" and X = -1; the next leaves
    // an empty text, X = 0 and no sign.
    st_.stack_x() = entry_value();
    st_.lift_disabled = true;
    show_entry();
}

void MainWindow::change_sign_key() {
    begin_key();
    if (in_calendar_mode()) {
        calendar_change_sign();
        return;
    }
    // While a Mem, Ric or dec sequence waits for its digit the key does nothing, and the sequence
    // stays pending.
    if (st_.entry_state != EntryState::Plain && st_.entry_state != EntryState::ScientificIdle)
        return;
    st_.x_from_keyboard = true;
    if (st_.exponent_entry) {
        st_.entry_exponent = -st_.entry_exponent;
        if (!apply_exponent()) return;
        show_exponent(2);
    } else {
        // With "12" typed, X becomes -12 and entry_negative_ is set, so a following 3 reads "123"
        // and gives -123. After a finished result the flag is left alone, because begin_digit
        // starts a new text.
        st_.stack_x() = -st_.stack_x();
        // A zero being typed is shown without a sign, so it takes none.
        if (!st_.new_entry) entry_negative_ = st_.stack_x() < 0;
    }
    // Without this the next digit would lift the stack in the middle of the number.
    st_.lift_disabled = true;
    format_x();
}

void MainWindow::exponent_key() {
    begin_key();
    if (!st_.exponent_entry) {
        start_exponent_entry();
    } else {
        end_exponent_entry();
    }
}

void MainWindow::start_exponent_entry() {
    st_.exponent_entry = true;
    ctl("esp").text = "nor";
    st_.exponent_used = true;
    // Keeps begin_digit from taking the first exponent digit for the start of a new number.
    st_.new_entry = false;
    // Every later exponent is applied to this value, so it must be saved before X changes.
    st_.entry_mantissa = st_.stack_x();
    set_text("mantissa", format(st_.stack_x(), kMantissa));
    st_.entry_exponent = 0;
    set_text("esponente", "000");
    st_.entry_text.clear();
    entry_negative_ = false;
    visualizzatore_->visible = false;
    ctl("mantissa").visible = true;
    ctl("indicatore").visible = true;
    ctl("esponente").visible = true;
}

// Leaves exponent entry with X kept and shown. Since the text is empty and the lift disabled, the
// next digit replaces X without pushing it up: after 5E3, typing 2 gives X = 2.
void MainWindow::end_exponent_entry() {
    st_.exponent_entry = false;
    ctl("esp").text = "esp";
    st_.lift_disabled = true;
    st_.new_entry = false;
    st_.entry_text.clear();
    // X is shown as if it had been typed, so that its decimals stay visible.
    const double x = st_.stack_x();
    const std::string plain = number_to_text(x);
    const std::size_t point = plain.find('.');
    std::string shown;
    // Text with an E has no plain decimals to cut out, so it takes the scientific pattern.
    // Otherwise 12.5 splits at the point into the integer part and the tail "5".
    if (st_.sci_display || st_.entry_overflow || plain.find('E') != std::string::npos) {
        shown = format(x, x > 0 ? kEntrySci : kEntrySciNonPositive);
    } else {
        shown = typed_display(x, point == std::string::npos ? "" : plain.substr(point + 1),
                              s_.platform.number_format());
    }
    set_text(*visualizzatore_, shown);
    for (const char* label : {"finestra1", "mantissa", "indicatore", "esponente"})
        ctl(label).visible = false;
    visualizzatore_->visible = true;
}

// Puts exponent entry away without touching X or writing the main display; the caller does that.
// It may be called at any time.
void MainWindow::end_exponent_display() {
    st_.entry_mantissa = 0;
    st_.entry_exponent = 0;
    // Most keys find the labels already put away.
    if (!st_.exponent_entry && !mantissa_->visible && mantissa_->text.empty() &&
        esponente_->text.empty())
        return;
    // Emptying both texts is also what lets the next call take the early return.
    set_text("esponente", "");
    set_text("mantissa", "");
    st_.exponent_entry = false;
    ctl("esp").text = "esp";
    mantissa_->visible = false;
    ctl("indicatore").visible = false;
    esponente_->visible = false;
    visualizzatore_->visible = true;
}

}  // namespace vexio::inline main_window
