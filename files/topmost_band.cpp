/*
 * Keeps the main window out of the topmost band while a modal dialog is open.
 */
#include "files/topmost_band.h"

namespace vexio {

void place_main_topmost(Session& s, bool on) {
    if (Form* main = s.desktop.loaded("form1")) main->topmost = on;
}

void show_above_main(Session& s, Form& dialog, std::function<void()> after) {
    if (always_on_top(s.state)) place_main_topmost(s, false);
    s.desktop.show_modal(dialog, [&s, after = std::move(after)] {
        // The setting is read again on closing, since the dialog may have changed it.
        if (always_on_top(s.state)) place_main_topmost(s, true);
        if (after) after();
    });
}

}  // namespace vexio
