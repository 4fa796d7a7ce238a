// Copy and paste of X as plain text.
#include "core/display_formatter.h"
#include "core/number_pattern.h"
#include "core/stack.h"
#include "core/text_number.h"
#include "main_window/main_window.h"

namespace vexio::inline main_window {

namespace {

// A "/" as second or third character makes a pasted text a date.
bool pasted_date(const std::string& text) {
    return (text.size() > 1 && text[1] == '/') || (text.size() > 2 && text[2] == '/');
}

}  // namespace

void MainWindow::copy_key() {
    focus_enter_key();
    key_sound();
    s_.platform.clipboard_clear();
    s_.platform.clipboard_set_text(number_to_text(st_.stack_x()));
}

void MainWindow::paste_key() {
    focus_enter_key();
    key_sound();
    const std::optional<std::string> text = s_.platform.clipboard_text();
    const bool date = text && pasted_date(*text);
    const std::optional<double> v = text && !date ? read_number(*text) : std::nullopt;
    // A number beyond a double is refused before the stack moves, so nothing is lost.
    if (text && !date && !v) {
        show_error(ErrorCode::Generic);
        return;
    }
    lift(st_);
    st_.lift_disabled = true;
    if (!text) return;
    if (date) {
        paste_date(*text);
        return;
    }
    st_.stack_x() = *v;
    end_exponent_display();
    format_x();
}

}  // namespace vexio::inline main_window
