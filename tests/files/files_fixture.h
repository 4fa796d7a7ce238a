#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "files/file_windows.h"
#include "memory_platform/fake_platform.h"
#include "session/session.h"
#include "tests/stand_in_main.h"
#include "tests/test_dir.h"

namespace vexio::testing {

namespace fs = std::filesystem;

// A session with the file windows registered, a shown stub main window, and
// the process working in a fresh temporary directory (where the dialogs start).
class FilesFixture : public ::testing::Test {
  protected:
    FilesFixture() {
        s.state.language = Language::Italian;
        s.state.sound_mode = SoundMode::OwnFiles;
        register_stand_in_main(s.desktop);
        register_file_windows(s);
        s.restore_windows = [this] { ++restores; };
        main = &s.desktop.form("form1");
        main->left = 300;
        main->top = 450;
        s.desktop.show(*main);
    }

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir =
            fs::temp_directory_path() / ("vexio-files-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        dir = fs::canonical(dir);
        old_cwd = fs::current_path();
        fs::current_path(dir);
    }

    void TearDown() override {
        fs::current_path(old_cwd);
        fs::remove_all(dir);
    }

    // The form when it is loaded and shown.
    Form* shown(const std::string& name) {
        Form* f = s.desktop.loaded(name);
        return f && s.desktop.is_shown(*f) ? f : nullptr;
    }

    // Picks the entry with this text in a list, as the user's click does.
    static void pick(Form& f, const std::string& list, const std::string& entry) {
        const auto& items = f.ctl(list).items;
        const auto it = std::find(items.begin(), items.end(), entry);
        ASSERT_NE(it, items.end()) << entry << " is not in " << list;
        f.pick(list, -1, static_cast<int>(it - items.begin()));
    }

    static std::string read_file(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void write_file(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }

    // A directory of the test's own: settings written by a menu never land in a real one.
    TestDir home;
    FakePlatform platform{home.path().string()};
    Session s{platform};
    Form* main = nullptr;
    int restores = 0;
    fs::path dir;
    fs::path old_cwd;
};

}  // namespace vexio::testing
