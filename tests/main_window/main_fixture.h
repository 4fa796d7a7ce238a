#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "main_window/main_window.h"
#include "memory_platform/fake_platform.h"
#include "program/program_windows.h"
#include "program/startup.h"
#include "session/session.h"
#include "tests/test_dir.h"

namespace vexio::main_test {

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

    // Settings written by a test land in a directory of its own, never in a real one.
    TestDir home;
    FakePlatform platform{home.path().string()};
    Session s{platform};
    bool started = false;
    MainWindow* main = nullptr;
};

}  // namespace vexio::main_test
