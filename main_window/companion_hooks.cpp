/*
 * Ties the two companion windows to the session through desktop factories and change hooks; the
 * lambdas hold the session by reference, so it must outlive them.
 */
#include "main_window/companion_hooks.h"

#include "main_window/memories_window.h"
#include "main_window/registers_window.h"

namespace vexio {

void register_companion_windows(Session& s) {
    s.desktop.register_form("Form2", [&s] { return std::make_unique<RegistersWindow>(s); });
    s.desktop.register_form("Form18", [&s] { return std::make_unique<MemoriesWindow>(s); });
}

void attach_companion_hooks(Session& s) {
    s.hooks.registers_changed = [&s] { draw_registers_if_shown(s); };
    s.hooks.memories_changed = [&s] { draw_memories_if_shown(s); };
}

}  // namespace vexio
