#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "memory_platform/fake_platform.h"
#include "program/program_windows.h"
#include "session/session.h"
#include "tests/test_dir.h"

namespace vexio::testing {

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

    TestDir home;
    FakePlatform platform{home.path().string()};
    Session s{platform};
    StubMain* main = nullptr;
};

}  // namespace vexio::testing
