/*
 * Gives the desktop a factory for each help window under its name; the factories capture the
 * session by reference, so it must outlive them.
 */
#include "help/help_windows.h"

#include <memory>

#include "forms/window_names.h"
#include "help/about_window.h"
#include "help/keyboard_window.h"

namespace vexio::inline help {

void register_help_windows(Session& s) {
    s.desktop.register_form(window_names::kKeyboardCard,
                            [&s] { return std::make_unique<KeyboardWindow>(s); });
    s.desktop.register_form(window_names::kAbout,
                            [&s] { return std::make_unique<AboutWindow>(s); });
}

}  // namespace vexio::inline help
