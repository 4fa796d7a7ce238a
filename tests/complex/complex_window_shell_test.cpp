/*
 * Checks the complex window around its arithmetic: opening and reopening, key places, layouts,
 * captions, sounds and selection. The tests press controls and menu entries by name, then compare
 * the controls with the record behind r() and the session state. What lives in the record outlasts
 * the window, while what lives in the controls is rebuilt.
 */
#include <gtest/gtest.h>

#include "complex/complex_layout.h"
#include "forms/window_frame.h"
#include "window_fixture.h"

namespace vexio {
namespace {

TEST_F(ComplexWindowTest, OpensAsDesigned) {
    EXPECT_EQ(w().left, 0);
    EXPECT_EQ(w().top, 150);
    EXPECT_EQ(w().caption, "Calcolo con numeri complessi");
    EXPECT_EQ(w().focus_name(), "vettore");
    EXPECT_TRUE(w().ctl("Command1", 0).visible);
    EXPECT_FALSE(w().ctl("Command1", 16).visible);
    EXPECT_FALSE(w().ctl("reale").visible);
    EXPECT_TRUE(w().ctl("ics").visible);
    EXPECT_EQ(shown("stac0x"), "");  // blank until the first refresh
}

// The stack and the pending store mode survive closing. The entry form and the alternate keys,
// both changed before closing, return to their opening state.
TEST_F(ComplexWindowTest, ReopeningKeepsTheRecordAndRebuildsTheWindow) {
    polar("4", "0");
    click("entra");
    click("Option2");
    click("altro");
    click("mem");
    click("esci");
    EXPECT_EQ(s.desktop.loaded("Form31"), nullptr);
    open_complex_window(s);
    EXPECT_EQ(level(1).modulus, 4);
    EXPECT_EQ(r().memory_mode, MemoryMode::StoreMode);
    EXPECT_EQ(r().entry_form, EntryForm::Polar);
    EXPECT_FALSE(r().alternate_keys);
    EXPECT_EQ(shown("vettore"), "");
    EXPECT_TRUE(w().ctl("Command1", 0).visible);
}

// Key 16 + j takes the place of replaced_key[j]; a second press brings the first set back.
TEST_F(ComplexWindowTest, AlternateKeysTakeThePlacesOfTheKeysTheyReplace) {
    click("altro");
    for (int j = 0; j < 8; ++j) {
        const Control& shown_key = w().ctl("Command1", 16 + j);
        const Control& hidden_key = w().ctl("Command1", replaced_key[j]);
        EXPECT_TRUE(shown_key.visible);
        EXPECT_FALSE(hidden_key.visible);
        EXPECT_EQ(shown_key.left, hidden_key.left);
        EXPECT_EQ(shown_key.top, hidden_key.top);
    }
    click("altro");
    EXPECT_TRUE(w().ctl("Command1", 0).visible);
}

// The menu entry toggles a minimal height and must return to that of the layout in force: 7365 at
// first, 3960 once Alt+Q has chosen the small layout. Leaving that layout gives 7330, not 7365.
TEST_F(ComplexWindowTest, SmallLayoutAndCompactHeights) {
    w().menu_click("ingombro");
    EXPECT_EQ(w().height, client_height(630, true));
    w().menu_click("ingombro");
    EXPECT_EQ(w().height, client_height(7365, true));
    w().key({.character = U'q', .alt = true});
    EXPECT_TRUE(r().small_layout);
    EXPECT_EQ(w().height, client_height(3960, true));
    EXPECT_EQ(w().ctl("Frame3").top, 0);
    w().menu_click("ingombro");
    w().menu_click("ingombro");
    EXPECT_EQ(w().height, client_height(3960, true));
    click("piccolo");
    EXPECT_EQ(w().height, client_height(7330, true));
    EXPECT_EQ(w().ctl("Frame3").top, 3360);
}

// The language changes while the window is open, so hiding and showing it again brings about the
// activation that renews the captions.
TEST_F(ComplexWindowTest, CaptionsFollowTheLanguageAtActivation) {
    s.state.language = Language::German;
    Form& other = w();
    s.desktop.hide(other);
    s.desktop.show(other);
    EXPECT_EQ(shown("altro"), "mehr");
    EXPECT_EQ(shown("ultimo"), "Letzt");
    EXPECT_EQ(shown("incolla3"), "paste");
    EXPECT_EQ(w().menu("ingombro").caption, "&Minimalwindow");
}

TEST_F(ComplexWindowTest, SoundMenuAndTopmost) {
    s.state.sound_mode = SoundMode::None;
    w().menu_click("suo");
    EXPECT_TRUE(platform.sounds().empty());  // played in the mode still in force
    EXPECT_EQ(s.state.sound_mode, SoundMode::SystemBeep);
    EXPECT_TRUE(w().menu("suo").checked);
    EXPECT_FALSE(w().menu("suo2").checked);
    w().menu_click("suo1");
    EXPECT_EQ(platform.sounds(), std::vector<std::string>{"tasto.wav"});

    // Topmost is set on this window alone; the session's always_on_top stays as it was.
    w().menu_click("primo");
    EXPECT_TRUE(w().topmost);
    EXPECT_TRUE(w().menu("primo").checked);
    EXPECT_FALSE(s.state.always_on_top);
}

// Enter rewrites the field and selects all five characters, so the next typed digit replaces them.
// self_update must be false again by then.
TEST_F(ComplexWindowTest, TypingSelectsAfterAKey) {
    polar("12", "0");
    click("entra");
    EXPECT_EQ(w().ctl("vettore").selection_length, 5);  // "12.00"
    EXPECT_FALSE(r().self_update);
}

}  // namespace
}  // namespace vexio
