#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "help/help_windows.h"
#include "memory_platform/fake_platform.h"
#include "session/session.h"
#include "tests/stand_in_main.h"
#include "tests/test_dir.h"

namespace vexio::testing {

// Every caption of a form, keys and menu items, as "name(index)=text" lines.
inline std::vector<std::string> all_captions(const Form& f) {
    std::vector<std::string> out;
    for (const Control& c : f.controls()) {
        out.push_back(c.name + "(" + std::to_string(c.index) + ")=" + c.text);
    }
    auto walk = [&out](auto& self, const std::vector<MenuItem>& items) -> void {
        for (const MenuItem& m : items) {
            out.push_back(m.name + "=" + m.caption + (m.checked ? " [x]" : ""));
            self(self, m.items);
        }
    };
    walk(walk, f.menus());
    return out;
}

// A session on the fake platform with a fresh data directory, the stand-in
// main window shown and the help windows registered.
class HelpFixture : public ::testing::Test {
  protected:
    HelpFixture() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        s.state.language = Language::Italian;
        s.state.sound_mode = SoundMode::OwnFiles;
        register_stand_in_main(s.desktop);
        register_help_windows(s);
        main = &s.desktop.form_as<StandInMain>("form1");
        main->left = 10;
        main->top = 10;
        s.desktop.show(*main);
        platform.take_sounds();
    }
    // The data directory lies in a directory of the test's own, removed with it.
    TestDir home;
    std::string dir = (home / "data").string();
    FakePlatform platform{dir};
    Session s{platform};
    StandInMain* main = nullptr;
};

}  // namespace vexio::testing
