#include "session/preferences.h"

namespace vexio::inline session {

void choose_sound_mode(Session& s, SoundMode mode) {
    if (mode == SoundMode::SystemBeep) {
        play_key_sound(s);
        s.state.sound_mode = mode;
    } else {
        s.state.sound_mode = mode;
        play_key_sound(s);
    }
    // Losing the preference file costs only this choice at the next start.
    save_preference(s, SettingsRecord::Sound);
    // Every window's items show the mode now in force, also in a window that is
    // not activated again before its menu is opened (the main window).
    for (Form* f : s.desktop.loaded_forms()) {
        if (f->find_menu("suo1")) show_sound_marks(*f, mode);
    }
}

void show_sound_marks(Form& f, SoundMode mode) {
    f.menu("suo1").checked = mode == SoundMode::OwnFiles;
    f.menu("suo").checked = mode == SoundMode::SystemBeep;
    f.menu("suo2").checked = mode == SoundMode::None;
}

}  // namespace vexio::inline session
