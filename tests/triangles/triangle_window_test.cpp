#include "triangles/triangle_window.h"

#include <gtest/gtest.h>

#include "core/settings_file.h"

#include <string>
#include <vector>

#include "forms/window_frame.h"
#include "memory_platform/fake_platform.h"
#include "tests/stand_in_main.h"
#include "tests/test_dir.h"

namespace vexio {
namespace {

// Members are built in declaration order before the constructor body runs: the directory first,
// then the platform that takes its path, then the session that refers to the platform. Reordering
// them would hand out references to objects not yet built.
class TriangleWindowTest : public testing::Test {
  protected:
    // The preferences are set before the window opens, so it starts in Italian, with three
    // decimals and its own sound files. The main window is shown first because later tests return
    // to it, and the sounds of opening are discarded so that each test sees only its own.
    TriangleWindowTest() {
        session.state.language = Language::Italian;
        session.state.decimals = 3;
        session.state.sound_mode = SoundMode::OwnFiles;
        register_stand_in_main(session.desktop);
        register_triangle_window(session);
        session.desktop.show(session.desktop.form("form1"));
        open_triangle_window(session);
        platform.take_sounds();
    }

    // Looks the window up at every call instead of keeping a reference, since some tests close and
    // reopen it. It dereferences the result, so it must not be called while Form29 is closed.
    Form& win() { return *session.desktop.loaded("Form29"); }
    const TriangleRecord& record() { return static_cast<TriangleWindow&>(win()).record(); }
    // An index of -1 addresses a control that is not part of an array; labels such as nome_dato
    // need their index.
    std::string text(std::string_view control, int index = -1) {
        return win().ctl(control, index).text;
    }
    // Fills the boxes in order without computing. What the three numbers mean depends on the
    // chosen combination; at the start they are side b, angle x and angle y.
    void type_inputs(const std::string& one, const std::string& two, const std::string& three) {
        win().user_text("Text1", -1, one);
        win().user_text("Text2", -1, two);
        win().user_text("Text3", -1, three);
    }
    // Taking the sounds also empties the list, so a second call returns only what was played since
    // the first.
    std::vector<std::string> sounds() { return platform.take_sounds(); }

    TestDir home;
    FakePlatform platform{home.path().string()};
    Session session{platform};
};

// The third angle is 180 - 30 - 60 = 90, so b = 10 is the longest side. Then a = 10 * sin 60 =
// 8.660, c = 10 * sin 30 = 5, the height is a * sin 30 = 4.330 and the area 10 * 4.330 / 2 =
// 21.651.
TEST_F(TriangleWindowTest, ExampleAtThreeDecimals) {
    type_inputs("10", "30", "60");
    win().click("calcola");
    EXPECT_EQ(text("latoa"), "8.660");
    EXPECT_EQ(text("Latob"), "10.000");
    EXPECT_EQ(text("Latoc"), "5.000");
    EXPECT_EQ(text("altezza"), "4.330");
    EXPECT_EQ(text("angx"), "30.000");
    EXPECT_EQ(text("angy"), "60.000");
    EXPECT_EQ(text("angz"), "90.000");
    EXPECT_EQ(text("area"), "21.651");
    // A successful computation is silent, which lets the error tests expect exactly one sound.
    EXPECT_TRUE(sounds().empty());
}

TEST_F(TriangleWindowTest, LengthsFollowTheMainDecimalsAnglesKeepThree) {
    session.state.decimals = 2;
    // The separators change only the output here: the typed 1000 has none, while the result shows
    // 1.000,00.
    platform.set_number_format({.thousands = U'.', .decimal = U','});
    type_inputs("1000", "30", "60");
    win().click("calcola");
    EXPECT_EQ(text("Latob"), "1.000,00");
    // 1000 * sin 60 is 866.025..., rounded to the two decimals of the setting, while the angles
    // below still show three.
    EXPECT_EQ(text("latoa"), "866,03");
    EXPECT_EQ(text("angx"), "30,000");
    EXPECT_EQ(text("angz"), "90,000");
}

TEST_F(TriangleWindowTest, ScientificSettingAppliesToAnglesToo) {
    session.state.sci_display = true;
    type_inputs("10", "30", "60");
    win().click("calcola");
    // The mantissa shows two decimals although the decimals setting is 3.
    EXPECT_EQ(text("Latob"), "1.00E+01");
    EXPECT_EQ(text("angz"), "9.00E+01");
}

TEST_F(TriangleWindowTest, FirstEmptyInputGetsTheErrorWord) {
    type_inputs("10", "30", "60");
    win().click("calcola");
    // Both angles are empty, but only the first one is marked: the check for empty boxes stops
    // there and Text3 stays as it was. Bad numbers behave differently and are all marked together.
    type_inputs("10", "", "");
    win().click("calcola");
    EXPECT_EQ(text("Text2"), "Errato");
    EXPECT_EQ(text("Text3"), "");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ahi.wav"});
    EXPECT_EQ(text("area"), "21.651");  // the previous results stay
}

TEST_F(TriangleWindowTest, ErrorSoundPlaysEvenWithoutSound) {
    // The preference silences key sounds but not the error sound. The data fails because 90 + 90
    // leaves nothing for the third angle.
    session.state.sound_mode = SoundMode::None;
    type_inputs("10", "90", "90");
    win().click("calcola");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ahi.wav"});
}

// Checks and unsolvable data mark the inputs concerned and keep the results.
struct MarkCase {
    std::string name;
    // Index of the option1 button, which decides what the second and third inputs mean.
    int combination;
    std::array<std::string, 3> inputs;
    // Text expected in the three boxes afterwards; inputs that are not at fault must keep what was
    // typed.
    std::array<std::string, 3> shown;
};

class MarksInputs : public TriangleWindowTest, public testing::WithParamInterface<MarkCase> {};

TEST_P(MarksInputs, WithTheErrorWordAndKeepsTheResults) {
    const MarkCase& p = GetParam();
    // A valid triangle is computed first, so there are known results that the failing computation
    // could overwrite.
    type_inputs("10", "30", "60");
    win().click("calcola");
    win().click("option1", p.combination);
    type_inputs(p.inputs[0], p.inputs[1], p.inputs[2]);
    // Drops the sounds made so far, such as that of changing the combination, so the check below
    // sees only the failing computation.
    sounds();
    win().click("calcola");
    EXPECT_EQ(text("Text1"), p.shown[0]);
    EXPECT_EQ(text("Text2"), p.shown[1]);
    EXPECT_EQ(text("Text3"), p.shown[2]);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ahi.wav"});
    EXPECT_EQ(text("latoa"), "8.660");
    EXPECT_EQ(text("angz"), "90.000");
    // The stored record must survive as well as the displayed text, because the two could drift
    // apart.
    EXPECT_EQ(record().results.z, 90.0f);
}

// An input bad by itself is marked alone, while values that are acceptable singly but make no
// triangle mark the second and third boxes. For example 120 + 60 = 180 leaves no third angle, side
// 10 exceeds 2 + 3, and a height of 6 cannot fit under a side of 5. An angle must lie strictly
// between 0 and 180, and a length must be above 0. Text that is no number counts as 0, and 1e400
// is too large for a double.
INSTANTIATE_TEST_SUITE_P(
    Window, MarksInputs,
    testing::Values(
        MarkCase{"TwoRightAngles", 0, {"10", "90", "90"}, {"10", "Errato", "Errato"}},
        MarkCase{"AnglesOfAStraightLine", 0, {"10", "120", "60"}, {"10", "Errato", "Errato"}},
        MarkCase{"SideBTooLong", 2, {"10", "2", "3"}, {"10", "Errato", "Errato"}},
        MarkCase{"HeightAboveA", 3, {"10", "6", "5"}, {"10", "Errato", "Errato"}},
        MarkCase{"ZeroHeight", 4, {"10", "30", "0"}, {"10", "30", "Errato"}},
        MarkCase{"ZeroX", 4, {"10", "0", "4"}, {"10", "Errato", "4"}},
        MarkCase{"ZeroBase", 2, {"0", "3", "3"}, {"Errato", "3", "3"}},
        MarkCase{"ZeroXWithASide", 1, {"5", "0", "5"}, {"5", "Errato", "5"}},
        MarkCase{"NegativeX", 0, {"10", "-20", "60"}, {"10", "Errato", "60"}},
        MarkCase{"XBeyondTheStraightAngle", 1, {"10", "200", "5"}, {"10", "Errato", "5"}},
        MarkCase{"NegativeSideA", 1, {"10", "30", "-5"}, {"10", "30", "Errato"}},
        MarkCase{"NegativeBase", 0, {"-10", "30", "60"}, {"Errato", "30", "60"}},
        MarkCase{"EveryBadInputAtOnce", 1, {"-1", "180", "0"}, {"Errato", "Errato", "Errato"}},
        MarkCase{"TextReadsAsZero", 4, {"10", "abc", "4"}, {"10", "Errato", "4"}},
        MarkCase{"BeyondTheDoubleRange", 0, {"1e400", "30", "60"}, {"Errato", "30", "60"}}),
    [](const auto& row) { return row.param.name; });

TEST_F(TriangleWindowTest, ObtuseAngleFromThreeSides) {
    win().click("option1", 2);
    // The sides are b = 4, c = 6 and a = 3. Angle x faces c, so its cosine is (16 + 9 - 36) / 24 =
    // -0.458, which gives 117.280. A solution by sine alone could not tell this from the acute
    // 62.720.
    type_inputs("4", "6", "3");
    win().click("calcola");
    EXPECT_EQ(text("angx"), "117.280");
    EXPECT_EQ(text("angz"), "36.336");
}

TEST_F(TriangleWindowTest, RadiansKeyAndQuarterAngles) {
    win().click("gradi");
    // The key shows the unit it would switch to, while unita names the one in use.
    EXPECT_EQ(text("gradi"), "°");
    EXPECT_EQ(text("unita"), "RADIANTI");
    EXPECT_EQ(record().angle_factor, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"tasto.wav"});
    // Both angles are a quarter of pi, so the third is half of pi, 1.571, and the sides a and c
    // are equal: 2 * sin 45 degrees = 1.414.
    type_inputs("2", "0.785398163397448", "0.785398163397448");
    win().click("calcola");
    EXPECT_EQ(text("angz"), "1.571");
    EXPECT_EQ(text("latoa"), text("Latoc"));
    EXPECT_EQ(text("latoa"), "1.414");

    win().click("gradi");
    EXPECT_EQ(text("gradi"), "rad");
    EXPECT_EQ(text("unita"), "GRADI");
    EXPECT_EQ(text("angz"), "1.571");  // shown values are not converted
}

TEST_F(TriangleWindowTest, CopyThirdAngleAndArea) {
    type_inputs("10", "30", "60");
    win().click("calcola");
    // Entry 5 copies the third angle and entry 7 the area. Copies carry the full value rather than
    // the displayed three decimals, with a leading space in the place of a minus sign.
    win().pick("Combo1", -1, 5);
    EXPECT_EQ(platform.clipboard_text(), " 90");
    win().pick("Combo1", -1, 7);
    EXPECT_EQ(platform.clipboard_text(), " 21.650635094611");
    // The list clears itself and hands the focus back to the first input after a copy.
    EXPECT_EQ(text("Combo1"), "");
    EXPECT_EQ(win().focus_name(), "Text1");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"tasto.wav", "tasto.wav"}));
}

TEST_F(TriangleWindowTest, CopiedAnglesCarrySinglePrecision) {
    win().click("option1", 2);
    type_inputs("4", "6", "3");
    win().click("calcola");
    win().pick("Combo1", -1, 3);
    // Seven significant digits are copied, as many as a float holds, whereas the area in the test
    // above is copied with far more.
    EXPECT_EQ(platform.clipboard_text(), " 117.2796");
}

TEST_F(TriangleWindowTest, PasteWritesThePlainNumberAndRepeats) {
    // The number at the start of the clipboard is used and the unit after it dropped. It is
    // written back without the zero before the point and with a space for the sign.
    platform.clipboard_set_text("0.5 cm");
    win().pick("Combo2", -1, 1);
    EXPECT_EQ(text("Text2"), " .5");
    EXPECT_EQ(text("Combo2"), "");
    platform.clipboard_set_text("-12");
    // Picking the same entry again must paste again, which is why the list is expected to be
    // cleared after each pick.
    win().pick("Combo2", -1, 1);
    EXPECT_EQ(text("Text2"), "-12");
    // An empty clipboard pastes as zero rather than leaving the box alone.
    platform.clipboard_clear();
    win().pick("Combo2", -1, 2);
    EXPECT_EQ(text("Text3"), " 0");
    // A number too large for a double puts the error word in the target box and the focus on it.
    platform.clipboard_set_text("1E999");
    win().pick("Combo2", -1, 0);
    EXPECT_EQ(text("Text1"), "Errato");
    EXPECT_EQ(win().focus_name(), "Text1");
}

TEST_F(TriangleWindowTest, FocusOnAnInputSelectsItsText) {
    win().user_text("Text3", -1, "123.5");
    win().set_focus("Text3");
    // The whole text is selected, so typing replaces it; "123.5" has five characters.
    EXPECT_EQ(win().ctl("Text3").selection_start, 0);
    EXPECT_EQ(win().ctl("Text3").selection_length, 5);
}

// Each combination names its inputs and sizes them: angles narrow, lengths wide.
struct LayoutCase {
    int combination;
    std::array<std::string, 3> labels;
    std::array<int, 3> widths;
};

class CombinationLayout : public TriangleWindowTest,
                          public testing::WithParamInterface<LayoutCase> {};

TEST_P(CombinationLayout, LabelsAndWidths) {
    const LayoutCase& p = GetParam();
    win().click("option1", p.combination);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text("nome_dato", i), p.labels[i]);
        // The boxes are separate controls named Text1 to Text3, not an array, so the name is built
        // from i + 1, while the labels are indexed from 0.
        EXPECT_EQ(win().ctl(std::string("Text") + std::to_string(i + 1)).width, p.widths[i]);
    }
    EXPECT_EQ(record().combination, p.combination);
    EXPECT_EQ(win().focus_name(), "Text1");
}

// Angles get the width 975 and lengths 1575. Text1 is side b in all five combinations, so its
// width never changes.
INSTANTIATE_TEST_SUITE_P(
    Window, CombinationLayout,
    testing::Values(LayoutCase{0, {"Lato b", "Angolo x", "Angolo y"}, {1575, 975, 975}},
                    LayoutCase{1, {"Lato b", "Angolo x", "Lato a"}, {1575, 975, 1575}},
                    LayoutCase{2, {"Lato b", "Lato c", "Lato a"}, {1575, 1575, 1575}},
                    LayoutCase{3, {"Lato b", "Altezza h", "Lato a"}, {1575, 1575, 1575}},
                    LayoutCase{4, {"Lato b", "Angolo x", "Altezza h"}, {1575, 975, 1575}}),
    [](const auto& row) { return "Combination" + std::to_string(row.param.combination); });

TEST_F(TriangleWindowTest, InputsKeepTheirTextWhenTheCombinationChanges) {
    type_inputs("1", "2", "3");
    // The second input turns from an angle into a height, yet its text is left for the user to
    // correct.
    win().click("option1", 3);
    EXPECT_EQ(text("Text2"), "2");
}

TEST_F(TriangleWindowTest, TextsFollowTheLanguageAtActivation) {
    session.state.language = Language::English;
    // The window is already open and active, so the main window is activated in between to give it
    // a fresh activation.
    session.desktop.activate(*session.desktop.loaded("form1"));
    session.desktop.activate(win());
    EXPECT_EQ(win().caption, "Triangle computing");
    EXPECT_EQ(text("calcola"), "&compute");
    EXPECT_EQ(text("unita"), "DEGREES");
    EXPECT_EQ(text("nome_dato", 2), "Angle y");
    EXPECT_EQ(win().menu("piano").caption, "&On top");
    EXPECT_EQ(win().menu("primo").caption, "&Always on top");
    EXPECT_EQ(win().menu("ingombro").caption, "&Minimize");
    EXPECT_EQ(win().menu("suo2").caption, "Sound &off");
    // An empty input shows that the error word follows the language too, not only the captions.
    win().user_text("Text1", -1, "");
    win().click("calcola");
    EXPECT_EQ(text("Text1"), "Error");

    session.state.language = Language::German;
    session.desktop.activate(*session.desktop.loaded("form1"));
    session.desktop.activate(win());
    EXPECT_EQ(text("nome_risultato", 7), "Fläche");
    EXPECT_EQ(text("chiudi"), "&Exit");
    EXPECT_EQ(win().menu("suono").caption, "&Ton");
    EXPECT_EQ(win().menu("primo").caption, "&Immer in Vordergrund");
    // The unit name set by the key must also use the language now in force, not the Italian the
    // window was opened with.
    win().click("gradi");
    EXPECT_EQ(text("unita"), "RADIANT");
}

TEST_F(TriangleWindowTest, EscapeClosesAndTheMainWindowTakesOver) {
    // The focus is on a text box to show that Escape closes the window from there and is not taken
    // as input.
    win().set_focus("Text2");
    win().key({.code = keys::Escape});
    EXPECT_EQ(session.desktop.loaded("Form29"), nullptr);
    EXPECT_EQ(session.desktop.active(), session.desktop.loaded("form1"));
    EXPECT_EQ(sounds(), std::vector<std::string>{"tasto.wav"});
}

TEST_F(TriangleWindowTest, CloseKeyClosesAndReopeningStartsAfresh) {
    // The unit is switched to radians before closing, so the "rad" key after reopening proves that
    // the unit is not carried over.
    win().click("gradi");
    win().click("chiudi");
    EXPECT_EQ(session.desktop.loaded("Form29"), nullptr);
    open_triangle_window(session);
    EXPECT_EQ(text("gradi"), "rad");
    EXPECT_EQ(session.desktop.active(), &win());
    EXPECT_EQ(win().left, 4380);
}

TEST_F(TriangleWindowTest, CompactSizeTogglesTheHeight) {
    win().menu_click("ingombro");
    // The first click shrinks the window and the second restores the full height, so one menu item
    // serves both ways.
    EXPECT_EQ(win().height, client_height(630, true));
    win().menu_click("ingombro");
    EXPECT_EQ(win().height, client_height(6870, true));
}

TEST_F(TriangleWindowTest, MenuMarksFollowThePreferencesAtActivation) {
    session.state.sound_mode = SoundMode::SystemBeep;
    session.state.always_on_top = true;
    session.desktop.activate(*session.desktop.loaded("form1"));
    session.desktop.activate(win());
    // The three sound items exclude each other: exactly the one for the current mode is marked.
    EXPECT_TRUE(win().menu("suo").checked);
    EXPECT_FALSE(win().menu("suo1").checked);
    EXPECT_FALSE(win().menu("suo2").checked);
    EXPECT_TRUE(win().menu("primo").checked);
    EXPECT_TRUE(win().topmost);
}

TEST_F(TriangleWindowTest, PreferenceItemsActOnTheSharedPreferences) {
    session.state.always_on_top = true;
    session.desktop.activate(*session.desktop.loaded("form1"));
    session.desktop.activate(win());
    win().menu_click("suo2");
    EXPECT_EQ(session.state.sound_mode, SoundMode::None);
    EXPECT_TRUE(win().menu("suo2").checked);
    EXPECT_FALSE(win().menu("suo").checked);
    // The item turns off staying on top for this window alone, unlike the sound item above, which
    // changes the shared preference.
    win().menu_click("primo");
    EXPECT_FALSE(win().topmost);
    EXPECT_TRUE(session.desktop.loaded("form1")->topmost);  // the main window stays on top
    CalcState read_back;
    // The sound choice must already be in the settings file, without waiting for the program to
    // end. Reading into a separate state keeps the live session out of the check.
    read_settings(windows_directory(session) + "/" + kSettingsFileName, read_back);
    EXPECT_EQ(read_back.sound_mode, SoundMode::None);
}

}  // namespace
}  // namespace vexio
