/*
 * Ties the windows to a session: the desktop gets a way to make each one under its name, and the
 * session's hooks get the redraws that follow a changed value. The lambdas hold the session by
 * reference, so it must outlive the desktop's use of them and the hooks.
 */
#include "program/program_windows.h"

#include <memory>

#include "complex/complex_window.h"
#include "conversion/conversion_window.h"
#include "equations/equation_window.h"
#include "files/file_windows.h"
#include "forms/window_names.h"
#include "help/help_windows.h"
#include "main_window/main_window.h"
#include "main_window/memories_window.h"
#include "main_window/registers_window.h"
#include "triangles/triangle_window.h"

namespace vexio::inline program {

void register_windows(Session& s) {
    s.desktop.register_form(window_names::kMain, [&s] { return std::make_unique<MainWindow>(s); });
    register_companion_windows(s);
}

void register_companion_windows(Session& s) {
    s.desktop.register_form(window_names::kRegisters,
                            [&s] { return std::make_unique<RegistersWindow>(s); });
    s.desktop.register_form(window_names::kMemories,
                            [&s] { return std::make_unique<MemoriesWindow>(s); });
    register_conversion_window(s);
    register_complex_window(s);
    register_triangle_window(s);
    register_equation_window(s);
    register_file_windows(s);
    register_help_windows(s);
    // Register and memory writes from any window redraw the open companion windows.
    s.hooks.registers_changed = [&s] { draw_registers_if_shown(s); };
    s.hooks.memories_changed = [&s] { draw_memories_if_shown(s); };
    // X written by the conversion window is shown at once.
    s.hooks.x_written = [&s] {
        // The cast gives null when the main window is not loaded or, after
        // register_companion_windows alone, is of another type; X is then not redrawn here.
        if (auto* main = dynamic_cast<MainWindow*>(s.desktop.loaded(window_names::kMain)))
            main->format_x();
    };
}

}  // namespace vexio::inline program
