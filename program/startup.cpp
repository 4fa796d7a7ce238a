#include "program/startup.h"

#include <array>
#include <exception>
#include <filesystem>
#include <string>

#include "core/file_store.h"
#include "core/settings_file.h"
#include "core/snapshot_file.h"
#include "files/error_boxes.h"
#include "forms/window_names.h"
#include "main_window/main_window.h"
#include "session/unexpected_failure.h"

namespace vexio::inline program {

namespace {

std::filesystem::path data_file(Session& s, const char* name) {
    return std::filesystem::path(windows_directory(s)) / name;
}

// Reads the exit snapshot over the state. A missing file changes nothing. A
// file that cannot be read never ends the program: the state stays as the
// settings left it and the file is kept under a new name beside it. Returns
// false in that case.
bool read_exit_snapshot(Session& s) {
    const std::filesystem::path file = data_file(s, kExitSnapshotName);
    SnapshotLoad read = load_snapshot(file, s.state, SnapshotKind::AtExit);
    switch (read.status) {
        case SnapshotStatus::Ok:
            s.state = std::move(read.state);
            return true;
        case SnapshotStatus::Missing:
            return true;
        case SnapshotStatus::Unreadable:
            set_aside(file);
            return false;
    }
    return true;
}

// Start-up from the window title on; any failure is reported by the caller.
void start_main_window(Session& s) {
    s.state.language = Language::Italian;
    read_settings(data_file(s, kSettingsFileName), s.state);
    s.platform.use_language(std::string(language_code(s.state.language)));
    const bool snapshot_read = !s.state.save_on_exit || read_exit_snapshot(s);
    // Every start is in degrees, whatever the snapshot held; the main window's
    // load sets the factor and the unit key's caption from this.
    s.state.radians = false;

    Form& main = s.desktop.form(window_names::kMain);  // loading runs the main-window load
    main.left = 10;
    main.top = 10;
    s.desktop.show(main);
    main.caption = kProgramTitle;
    s.state.decimals = 2;
    s.state.reserved_i1 = 1;
    // Shown over the main window, so the user sees what started instead.
    if (!snapshot_read) show_file_error_box(s, FileErrorBox::CannotOpen);
}

}  // namespace

bool start_up(Session& s) {
    try {
        start_main_window(s);
        return true;
    } catch (...) {
        s.platform.message_box(unexpected_failure_text(std::current_exception()), kProgramTitle);
        return false;
    }
}

}  // namespace vexio::inline program
