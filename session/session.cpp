/*
 * Turns the session's state into calls on the platform for sounds and help, and writes single
 * preferences to the settings file.
 */
#include "session/session.h"

namespace vexio::inline session {

namespace {

void play_by_mode(Session& s, const char* file) {
    // The file name counts only under OwnFiles; under SystemBeep the key, digit and file error
    // sounds are all the same beep.
    switch (s.state.sound_mode) {
        case SoundMode::OwnFiles:
            s.platform.play_sound(windows_directory(s) + "/" + file);
            break;
        case SoundMode::SystemBeep:
            s.platform.beep();
            break;
        case SoundMode::None:
            break;
    }
}

}  // namespace

std::string windows_directory(Session& s) {
    return s.platform.data_directory();
}

void play_key_sound(Session& s) {
    play_by_mode(s, "tasto.wav");
}
void play_digit_sound(Session& s) {
    play_by_mode(s, "numero.wav");
}
void play_error_sound(Session& s) {
    s.platform.play_sound(windows_directory(s) + "/ahi.wav");
}
void play_file_error_sound(Session& s) {
    play_by_mode(s, "hai.wav");
}

bool save_preference(Session& s, SettingsRecord record) {
    // The value written is the one in the state, so callers set it there first, as
    // choose_sound_mode does.
    return write_setting(windows_directory(s) + "/" + kSettingsFileName, record, s.state);
}

std::string help_file_for(Language language) {
    return language == Language::Italian ? "vexio.hlp" : "vex_en.hlp";
}

void show_help(Session& s) {
    s.platform.open_help(help_file_for(s.state.language));
}

}  // namespace vexio::inline session
