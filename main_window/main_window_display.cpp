// The main display: X through the display formatter, the error routine and
// the reaction of the registers window to a changed display.
#include "core/display_formatter.h"
#include "core/number_pattern.h"
#include "core/text_number.h"
#include "main_window/companions.h"
#include "main_window/main_window.h"

namespace vexio::inline main_window {

namespace {

// The main display's member of the formatter family: scale 17 - d, bound 5.
constexpr int kMainScale = 17;
constexpr int kMainBound = 5;

}  // namespace

void MainWindow::format_x() {
    st_.entry_overflow = false;
    set_text(*visualizzatore_,
             display_format(st_.stack_x(), st_.decimals, st_.sci_display, kMainScale - st_.decimals,
                            kMainBound, s_.platform.number_format()));
}

void MainWindow::show_error(ErrorCode code) {
    st_.error_code = static_cast<std::int16_t>(code);
    show_error();
}

void MainWindow::show_error() {
    play_error_sound(s_);
    // A message typed into a hidden display would never be seen.
    if (st_.exponent_entry) end_exponent_display();
    if (const auto text = error_text(st_.error_code, st_.language))
        set_text(*visualizzatore_, *text);
    st_.new_entry = true;
    st_.lift_disabled = true;
    st_.error_code = 0;
}

void MainWindow::display_change() {
    if (st_.registers_shown && display_restore == 0) {
        draw_registers_if_shown(s_);
        focus_enter_key();
    }
    display_restore = 0;
}

void MainWindow::mantissa_label_click() {
    redraw_registers();
    focus_enter_key();
}

void MainWindow::redraw_registers() {
    if (st_.registers_shown) draw_registers_if_shown(s_);
}

}  // namespace vexio::inline main_window
