#include "help/about_window.h"

#include <gtest/gtest.h>

#include "help_fixture.h"

namespace vexio::testing {
namespace {

class AboutWindowTest : public HelpFixture {
  protected:
    // Looked up by name on each call, so it turns null once the window closes; don't keep the
    // pointer across a close.
    Form* box() { return s.desktop.loaded("Form15"); }
};

TEST_F(AboutWindowTest, ShowsTheTwoLinesModally) {
    // Puts the focus elsewhere first, so the last check proves that opening moved it to entra.
    main->set_focus("sto");
    open_about_window(s);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(s.desktop.modal(), box());
    EXPECT_EQ(box()->caption, "Vexio!");
    EXPECT_EQ(box()->ctl("Label1").text,
              "Vexio! - Calcolatrice Scientifica, Matematica e Trigonometrica");
    EXPECT_EQ(box()->ctl("Label2").text, "Versione 5.00 - 1997 (32 bit)");
    EXPECT_EQ(box()->ctl("Label1").alignment, Alignment::Centre);
    EXPECT_EQ(box()->ctl("ok").text, "O.K.");
    EXPECT_EQ(main->focus_name(), "entra");
}

TEST_F(AboutWindowTest, OkClosesWithTheKeySoundAndReturnsToTheMainWindow) {
    open_about_window(s);
    box()->click("ok");
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(s.desktop.modal(), nullptr);
    EXPECT_EQ(s.desktop.active(), main);
    EXPECT_EQ(platform.take_sounds(), std::vector<std::string>{"tasto.wav"});
}

TEST_F(AboutWindowTest, WithAlwaysOnTopOffTheMainWindowStaysOutOfTheBand) {
    s.state.always_on_top = false;
    open_about_window(s);
    EXPECT_FALSE(box()->topmost);
    EXPECT_FALSE(main->topmost);
    box()->click("ok");
    EXPECT_FALSE(main->topmost);
}

TEST_F(AboutWindowTest, WithAlwaysOnTopOnBothShareTheBandAndTheMainWindowStays) {
    s.state.always_on_top = true;
    main->topmost = true;
    open_about_window(s);
    EXPECT_TRUE(box()->topmost);
    EXPECT_TRUE(main->topmost);
    s.desktop.close(*box());  // the window's own close command
    EXPECT_TRUE(main->topmost);
    EXPECT_EQ(s.desktop.modal(), nullptr);
}

}  // namespace
}  // namespace vexio::testing
