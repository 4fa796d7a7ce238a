#pragma once

#include <gtest/gtest.h>

#include <string>

#include "complex/complex_window.h"
#include "complex/entry_texts.h"
#include "memory_platform/fake_platform.h"
#include "session/session.h"
#include "tests/test_dir.h"

namespace vexio {

// A session with the complex window open, two decimals shown, Italian texts.
class ComplexWindowTest : public testing::Test {
  protected:
    ComplexWindowTest() {
        s.state.language = Language::Italian;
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

    // A directory of the test's own: settings written by a menu never land in a real one.
    TestDir home;
    FakePlatform platform{home.path().string()};
    Session s{platform};
};

}  // namespace vexio
