// Calendar-mode branches of the main window's keys. The calendar fills these
// in; until then calendar mode is never entered and they do nothing.
#include "main_window/form1.h"

namespace vexio {

void Form1::calendar_digit(int) {}
void Form1::calendar_enter() {
    key_sound();
}
void Form1::calendar_swap() {}
void Form1::calendar_last() {}
void Form1::calendar_clear() {}
void Form1::calendar_backspace() {}
void Form1::calendar_change_sign() {}
void Form1::calendar_show_recalled() {
    format_x();
}
// A pasted date; until dates are read, its leading number is taken.
void Form1::paste_date(const std::string& text) {
    const std::optional<double> v = read_number(text);
    if (!v) {
        show_error(ErrorCode::Generic);
        return;
    }
    st_.stack_x = *v;
    end_exponent_display();
    format_x();
}

}  // namespace vexio
