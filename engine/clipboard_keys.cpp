// Copy and paste of X as plain text.
#include "core/stack.h"
#include "core/text_number.h"
#include "engine/calendar_parts.h"
#include "engine/keys.h"

namespace vexio::inline engine {

void copy_key(KeyRun& r) {
    r.key_sound();
    r.ask(CopyText{number_to_text(r.st.stack_x())});
}

void paste_key(KeyRun& r, const std::optional<std::string>& text) {
    CalcState& st = r.st;
    r.key_sound();
    // A "/" as second or third character makes a pasted text a date.
    const bool date = text && holds_date(*text);
    const std::optional<double> v = text && !date ? KeyRun::read_number(*text) : std::nullopt;
    // A number beyond a double is refused before the stack moves, so nothing is lost.
    if (text && !date && !v) {
        r.show_error(ErrorCode::Generic);
        return;
    }
    lift(st);
    st.lift_disabled = true;
    if (!text) return;
    if (date) {
        paste_date(r, *text);
        return;
    }
    st.stack_x() = *v;
    r.end_exponent_display();
    r.format_x();
}

}  // namespace vexio::inline engine
