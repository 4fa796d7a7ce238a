#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "main_window/main_window.h"
#include "platform/platform.h"
#include "program/program_windows.h"
#include "program/startup.h"
#include "session/session.h"
#include "tests/test_dir.h"

namespace vexio::main_test {

// The outside world in memory: sounds, clipboard, help and message boxes are logged.
class MainPlatform : public Platform {
  public:
    std::string data_directory() override { return data_dir; }
    void play_sound(const std::string& path) override {
        sounds.push_back(path.substr(path.rfind('/') + 1));
    }
    void beep() override { sounds.push_back("beep"); }
    void clipboard_clear() override { clipboard.reset(); }
    void clipboard_set_text(const std::string& text) override { clipboard = text; }
    std::optional<std::string> clipboard_text() override { return clipboard; }
    void open_help(const std::string& file) override { help.push_back(file); }
    void message_box(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
    bool ask_yes_no(const std::string&, const std::string&) override { return false; }
    void use_language(const std::string& l) override { language = l; }
    NumberFormat number_format() override { return format; }
    CivilDate today() override { return {}; }
    int seconds_since_midnight() override { return 0; }
    std::string weekday_name(const CivilDate&) override { return {}; }
    std::string long_date(const CivilDate&) override { return {}; }

    // Settings written by a test land in a directory of its own, never in a real one.
    TestDir home;
    std::string data_dir = home.path().string();
    std::vector<std::string> sounds, help, messages;
    std::optional<std::string> clipboard;
    NumberFormat format;
    std::string language;
};

// Key names as a user writes them, and the control each presses.
inline std::pair<std::string, int> control_of(const std::string& key) {
    static const std::map<std::string, std::pair<std::string, int>> kKeys = {
        {".", {"Command1", 10}},  {"00", {"Command1", 11}},   {"000", {"Command1", 12}},
        {"+", {"addizione", -1}}, {"-", {"sottrazione", -1}}, {"X", {"moltiplicazione", -1}},
        {"/", {"divisione", -1}}, {"ENT", {"entra", -1}},     {"x-y", {"x_y", -1}},
        {"GIU", {"giu", -1}},     {"ULT", {"last", -1}},      {"Can", {"clx", -1}},
        {"CaS", {"chx", -1}},     {"esp", {"esp", -1}},       {"<---", {"CancUno", -1}},
        {"Mem", {"sto", -1}},     {"Ric", {"rcl", -1}},       {"dec", {"decimali", -1}},
        {"SCI", {"eex", -1}},     {"copia", {"copia", -1}},   {"incolla", {"incolla", -1}},
        {"reg", {"regist", -1}},  {"mem", {"memorie", -1}},   {"OFF", {"off", -1}},
    };
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return {"Command1", key[0] - '0'};
    return kKeys.at(key);
}

// Names parameterised cases after their row.
struct RowName {
    template <class Info>
    std::string operator()(const Info& i) const {
        return i.param.name;
    }
};

// A started program with its main window shown.
class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() {
        register_windows(s);
        started = start_up(s);
        main = &s.desktop.form_as<MainWindow>("form1");
    }

    // Clicks the keys of a blank-separated sequence ("5 ENT 3 +").
    void press(const std::string& sequence) {
        std::istringstream words(sequence);
        for (std::string w; words >> w;) {
            const auto [name, index] = control_of(w);
            main->click(name, index);
        }
    }
    // Types characters on the focused key, as the keyboard does.
    void type(std::u32string_view text) {
        for (char32_t c : text)
            main->key({.character = c});
    }
    // What the display shows: the display label, or during exponent entry
    // the mantissa, the "E" and the exponent.
    std::string display() const {
        if (main->ctl("visualizzatore").visible) return main->ctl("visualizzatore").text;
        return main->ctl("mantissa").text + " E " + main->ctl("esponente").text;
    }
    CalcState& st() { return s.state; }

    MainPlatform platform;
    Session s{platform};
    bool started = false;
    MainWindow* main = nullptr;
};

}  // namespace vexio::main_test
