#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "memory_platform/fake_platform.h"
#include "program/program_windows.h"
#include "session/session.h"
#include "tests/stand_in_main.h"
#include "tests/test_dir.h"

namespace vexio::testing {

// A session with a shown stub main window and the program's other windows registered.
class CompanionFixture : public ::testing::Test {
  protected:
    CompanionFixture() {
        s.state.decimals = 2;
        s.state.sound_mode = SoundMode::OwnFiles;
        register_stand_in_main(s.desktop);
        register_companion_windows(s);
        main = &s.desktop.form_as<StandInMain>("form1");
        main->left = 300;
        main->top = 450;
        s.desktop.show(*main);
    }

    TestDir home;
    FakePlatform platform{home.path().string()};
    Session s{platform};
    StandInMain* main = nullptr;
};

}  // namespace vexio::testing
