/*
 * Implements the platform interface without touching the desktop: clipboard text, sounds and
 * message texts land in public fields that a test can set beforehand and read afterwards. The
 * other calls give fixed answers, so a result depends on neither the machine nor the clock.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace vexio::testing_support {

// An in-memory platform for the window tests.
class FakePlatform : public Platform {
  public:
    std::optional<std::string> clipboard;
    std::vector<std::string> sounds;
    std::vector<std::string> messages;
    NumberFormat format{U',', U'.'};

    std::string data_directory() override { return "/tmp/vexio-test"; }
    void play_sound(const std::string& path) override { sounds.push_back(path); }
    // Shares the list with play_sound, so the order of beeps and sound files is kept.
    void beep() override { sounds.push_back("beep"); }
    void clipboard_clear() override { clipboard.reset(); }
    void clipboard_set_text(const std::string& text) override { clipboard = text; }
    std::optional<std::string> clipboard_text() override { return clipboard; }
    void open_help(const std::string&) override {}
    void message_box(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
    // Answers no each time, so code that asks first takes its refusal path.
    bool ask_yes_no(const std::string&, const std::string&) override { return false; }
    NumberFormat number_format() override { return format; }
    CivilDate today() override { return {}; }
    int seconds_since_midnight() override { return 0; }
    std::string weekday_name(const CivilDate&) override { return {}; }
    std::string long_date(const CivilDate&) override { return {}; }
};

}  // namespace vexio::testing_support
