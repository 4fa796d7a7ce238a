#pragma once

#include <optional>
#include <string>

#include "core/number_format.h"

namespace vexio::inline platform {

struct CivilDate {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// Everything the program needs from the outside world. The Qt platform gives
// the real desktop; the fake platform keeps everything in memory for tests and
// vexio-script. Calls never throw; failures are silent unless noted.
class Platform {
  public:
    virtual ~Platform() = default;

    // The per-user data directory (created when missing), without a trailing separator.
    virtual std::string data_directory() = 0;

    // Plays a sound file asynchronously, replacing the sound playing; a missing
    // file or no sound device is silent.
    virtual void play_sound(const std::string& path) = 0;
    virtual void beep() = 0;

    virtual void clipboard_clear() = 0;
    virtual void clipboard_set_text(const std::string& text) = 0;
    // The clipboard's text, or nothing when it holds no text.
    virtual std::optional<std::string> clipboard_text() = 0;

    // Opens a help page shipped with the program ("vexio.hlp" or "vex_en.hlp"
    // name the Italian and English pages).
    virtual void open_help(const std::string& help_file) = 0;

    // Modal message boxes; they return when the user has answered.
    virtual void message_box(const std::string& text, const std::string& title) = 0;
    virtual bool ask_yes_no(const std::string& text, const std::string& title) = 0;

    // The program's language ("it", "de" or "en"), for the texts the platform
    // shows itself: the buttons of message boxes, the menus of text boxes.
    virtual void use_language(const std::string& language) = 0;

    // The user's regional separators for displayed numbers.
    virtual NumberFormat number_format() = 0;

    // Today's date and the seconds since midnight, local time.
    virtual CivilDate today() = 0;
    virtual int seconds_since_midnight() = 0;
    // The long weekday name ("dddd") and long date ("dd mmmm yyyy") in the
    // user's locale.
    virtual std::string weekday_name(const CivilDate& date) = 0;
    virtual std::string long_date(const CivilDate& date) = 0;
};

}  // namespace vexio::inline platform
