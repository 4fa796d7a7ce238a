#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "program/program_windows.h"
#include "session/session.h"

namespace vexio::testing {

// The outside world in memory: sounds are logged, the number format is chosen.
class FakePlatform : public Platform {
  public:
    std::string data_directory() override { return "/data"; }
    void play_sound(const std::string& path) override { sounds.push_back(path); }
    void beep() override { sounds.push_back("beep"); }
    void clipboard_clear() override {}
    void clipboard_set_text(const std::string&) override {}
    std::optional<std::string> clipboard_text() override { return std::nullopt; }
    void open_help(const std::string&) override {}
    void message_box(const std::string&, const std::string&) override {}
    bool ask_yes_no(const std::string&, const std::string&) override { return false; }
    void use_language(const std::string&) override {}
    NumberFormat number_format() override { return format; }
    CivilDate today() override { return {}; }
    int seconds_since_midnight() override { return 0; }
    std::string weekday_name(const CivilDate&) override { return {}; }
    std::string long_date(const CivilDate&) override { return {}; }

    std::vector<std::string> sounds;
    NumberFormat format;
};

// Stands in for the main window: counts its activations.
class StubMain : public Form {
  public:
    StubMain() : Form("form1") {}
    void activate() override { ++activations; }
    int activations = 0;
};

// A session with a shown stub main window and the program's other windows registered.
class CompanionFixture : public ::testing::Test {
  protected:
    CompanionFixture() {
        s.state.decimals = 2;
        s.state.sound_mode = SoundMode::OwnFiles;
        s.desktop.register_form("form1", [] { return std::make_unique<StubMain>(); });
        register_windows(s);  // the stub, registered first, stands for form1
        main = &s.desktop.form_as<StubMain>("form1");
        main->left = 300;
        main->top = 450;
        s.desktop.show(*main);
    }

    FakePlatform platform;
    Session s{platform};
    StubMain* main = nullptr;
};

}  // namespace vexio::testing
