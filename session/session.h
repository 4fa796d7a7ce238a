#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/calc_state.h"
#include "core/language.h"
#include "core/settings_file.h"
#include "core/stack.h"
#include "forms/desktop.h"
#include "platform/platform.h"

namespace vexio::inline session {

// What every window shares for the whole run: the calculator's record, the
// services on it, the outside world and the windows.
struct Session {
    explicit Session(Platform& p) : platform(p) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CalcState state;
    StateHooks hooks;
    StackServices services{state, hooks};
    Platform& platform;
    Desktop desktop;
    // Brings the main window and its companions into line with a state just
    // read; the main window sets it, the load dialog calls it. Empty does nothing.
    std::function<void()> restore_windows;
};

// The data directory (the "Windows directory" of the file formats); looked up at every use.
std::string windows_directory(Session& s);
// Feedback sounds by sound_mode: 1 the program's file, 2 the system beep, 0 nothing;
// the error sound plays in every mode.
void play_key_sound(Session& s);
void play_digit_sound(Session& s);
void play_error_sound(Session& s);
void play_file_error_sound(Session& s);
// Opens the help page of the language: Italian for Italian, English for German and English.
void show_help(Session& s);
// Writes one preference from the state to its record of the settings file;
// false when the file could not be written (it is then left as it was).
bool save_preference(Session& s, SettingsRecord record);

// The help file name of a language: "vexio.hlp" for Italian, "vex_en.hlp" for German
// and English.
std::string help_file_for(Language language);

}  // namespace vexio::inline session
