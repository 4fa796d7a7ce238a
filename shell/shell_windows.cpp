/*
 * Registers one factory per form name; both lambdas hold the session by reference, so it must
 * outlive the registrations.
 */
#include "shell/shell_windows.h"

#include <memory>

#include "shell/about_window.h"
#include "shell/keyboard_window.h"

namespace vexio {

void register_shell_windows(Session& s) {
    s.desktop.register_form("Form32", [&s] { return std::make_unique<KeyboardWindow>(s); });
    s.desktop.register_form("Form15", [&s] { return std::make_unique<AboutWindow>(s); });
}

}  // namespace vexio
