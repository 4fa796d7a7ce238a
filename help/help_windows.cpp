#include "help/help_windows.h"

#include <memory>

#include "help/about_window.h"
#include "help/keyboard_window.h"

namespace vexio {

void register_help_windows(Session& s) {
    s.desktop.register_form("Form32", [&s] { return std::make_unique<KeyboardWindow>(s); });
    s.desktop.register_form("Form15", [&s] { return std::make_unique<AboutWindow>(s); });
}

}  // namespace vexio
