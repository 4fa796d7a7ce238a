#pragma once

#include <cctype>
#include <string>
#include <utility>

#include "main_fixture.h"

namespace vexio::main_test {

// The fixture's outside world on 31 August 1997 at noon, with names for a
// day that show the date they name.
class CalendarPlatform : public FakePlatform {
  public:
    explicit CalendarPlatform(std::string data_dir) : FakePlatform(std::move(data_dir)) {
        set_today({1997, 8, 31});
        set_seconds_since_midnight(12 * 3600);
    }
    std::string weekday_name(const CivilDate& d) override { return "weekday " + text(d); }
    std::string long_date(const CivilDate& d) override { return "long " + text(d); }

    static std::string text(const CivilDate& d) {
        return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
    }
};

// A started program with its main window shown; the keys of calendar mode
// join the usual ones, and a word of digits and "/" is typed character by
// character ("31/08/1997" types a date with the separator key).
class CalendarTest : public ::testing::Test {
  protected:
    CalendarTest() {
        register_windows(s);
        start_up(s);
        main = &s.desktop.form_as<MainWindow>("form1");
    }

    void press(const std::string& sequence) {
        std::istringstream words(sequence);
        for (std::string w; words >> w;) {
            if (w == "CAL") {
                main->click("finest_data");
            } else if (w == "d") {
                main->click("numero_periodi");
            } else if (w == ":") {
                main->click("punti");
            } else if (typed_word(w)) {
                for (char c : w) {
                    if (c == '/') {
                        main->click("punti");
                    } else {
                        main->click("Command1", c - '0');
                    }
                }
            } else {
                const auto [name, index] = control_of(w);
                main->click(name, index);
            }
        }
    }
    void type(std::u32string_view text) {
        for (char32_t c : text)
            main->key({.character = c});
    }
    std::string display() const { return main->ctl("visualizzatore").text; }
    // The day name, or "" while the label is hidden.
    std::string day_name() const {
        const Control& c = main->ctl("nom_giorno");
        return c.visible ? c.text : "";
    }
    CalcState& st() { return s.state; }

    TestDir home;
    CalendarPlatform platform{home.path().string()};
    Session s{platform};
    MainWindow* main = nullptr;

  private:
    static bool typed_word(const std::string& w) {
        if (w == "00" || w == "000" || w.size() < 2) return false;
        for (char c : w) {
            if (c != '/' && !std::isdigit(static_cast<unsigned char>(c))) return false;
        }
        return true;
    }
};

}  // namespace vexio::main_test
