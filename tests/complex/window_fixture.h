#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "complex/complex_window.h"
#include "complex/entry_texts.h"
#include "platform/platform.h"
#include "session/session.h"
#include "tests/test_dir.h"

namespace vexio {

// The outside world in memory: a clipboard, and logs of sounds and messages.
class MemoryPlatform : public Platform {
  public:
    // A directory of the test's own: settings written by a menu never land in a real one.
    std::string data_directory() override { return home.path().string(); }
    void play_sound(const std::string& path) override {
        sounds.push_back(path.substr(path.rfind('/') + 1));
    }
    void beep() override { sounds.push_back("beep"); }
    void clipboard_clear() override { clipboard.reset(); }
    void clipboard_set_text(const std::string& text) override { clipboard = text; }
    std::optional<std::string> clipboard_text() override { return clipboard; }
    void open_help(const std::string&) override {}
    void message_box(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
    bool ask_yes_no(const std::string&, const std::string&) override { return false; }
    void use_language(const std::string&) override {}
    NumberFormat number_format() override { return {}; }
    CivilDate today() override { return {}; }
    int seconds_since_midnight() override { return 0; }
    std::string weekday_name(const CivilDate&) override { return {}; }
    std::string long_date(const CivilDate&) override { return {}; }

    TestDir home;
    std::optional<std::string> clipboard;
    std::vector<std::string> sounds;
    std::vector<std::string> messages;
};

// A session with the complex window open, two decimals shown, Italian texts.
class ComplexWindowTest : public testing::Test {
  protected:
    ComplexWindowTest() {
        s.state.language = "it";
        s.state.decimals = 2;
        register_complex_window(s);
        open_complex_window(s);
    }

    ComplexWindow& w() { return s.desktop.form_as<ComplexWindow>("Form31"); }
    const ComplexCalcState& r() { return w().record(); }
    void click(const char* control, int index = -1) { w().click(control, index); }
    void type(const char* box, const char* text) { w().user_text(box, -1, text); }
    void polar(const char* m, const char* theta) {
        type("vettore", m);
        type("angolo", theta);
    }
    void rectangular(const char* re, const char* im) {
        type("reale", re);
        type("immaginario", im);
    }
    const std::string& shown(const char* control) { return w().ctl(control).text; }
    PolarValue level(int k) { return r().complex_stack[static_cast<std::size_t>(k)]; }
    Rect level_rect(int k) { return rectangular_of(level(k)); }

    MemoryPlatform platform;
    Session s{platform};
};

}  // namespace vexio
