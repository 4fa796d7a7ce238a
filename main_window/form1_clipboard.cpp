// Copy and paste of X as plain text.
#include "core/display_formatter.h"
#include "core/number_pattern.h"
#include "core/stack.h"
#include "core/text_number.h"
#include "main_window/form1.h"

namespace vexio {

void Form1::copia_click() {
    focus_entra();
    key_sound();
    s_.platform.clipboard_clear();
    s_.platform.clipboard_set_text(number_to_text(st_.stack_x));
}

void Form1::incolla_click() {
    focus_entra();
    key_sound();
    lift(st_);
    st_.lift_disabled = 1;
    const std::optional<std::string> text = s_.platform.clipboard_text();
    if (!text) return;
    // A "/" as second or third character makes the text a date.
    if ((text->size() > 1 && (*text)[1] == '/') || (text->size() > 2 && (*text)[2] == '/')) {
        paste_date(*text);
        return;
    }
    const std::optional<double> v = read_number(*text);
    if (!v) {
        show_error(ErrorCode::Generic);
        return;
    }
    st_.stack_x = *v;
    end_exponent_display();
    format_x();
}

}  // namespace vexio
