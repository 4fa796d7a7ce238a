/*
 * Tests the window that solves equations up to the fourth degree, driven as a user would: text
 * goes into the coefficient boxes, keys are clicked, and the controls are read back by name. The
 * fixture runs a whole session on a fake platform, which records sounds, messages and clipboard
 * text instead of producing them. Taking the sounds or messages also empties the record, so tests
 * do this before the step they want to check. Roots and the chosen row are kept in a record that
 * outlives the window, while the controls start afresh at each opening.
 */
#include "equations/equation_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/window_frame.h"
#include "memory_platform/fake_platform.h"
#include "tests/stand_in_main.h"
#include "tests/test_dir.h"

namespace vexio {
namespace {

class EquationWindowTest : public testing::Test {
  protected:
    // Language, decimals and sound mode are set before the window opens, so it is built with them.
    // Both windows have to be registered before either is shown, and form1 is shown first because
    // it is the window that becomes active again when this one closes.
    EquationWindowTest() {
        session.state.language = Language::Italian;
        session.state.decimals = 2;
        session.state.sound_mode = SoundMode::OwnFiles;
        register_stand_in_main(session.desktop);
        register_equation_window(session);
        session.desktop.show(session.desktop.form("form1"));
        open_equation_window(session);
        // Throws away the sounds of start-up, so that a test sees only those its own clicks cause.
        platform.take_sounds();
    }

    // Looked up again at each call rather than kept, because a test may close the window and open
    // a new one, and a stored reference would then point to the old one.
    EquationWindow& win() { return session.desktop.form_as<EquationWindow>("Form30"); }
    const EquationState& record() { return win().record(); }
    const Control& control(std::string_view name) { return win().ctl(name); }
    const std::string& text(std::string_view name) { return control(name).text; }
    bool visible(std::string_view name) { return control(name).visible; }
    // Coefficients go from the constant term upwards: {"2", "-3", "1"} is 2 - 3x + x². Boxes
    // without a coefficient are emptied, so nothing stays from an earlier equation in the same
    // test. The index -1 stands for a control that is not in an array.
    void solve(std::vector<std::string> coefficients) {
        const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
        for (std::size_t i = 0; i < 5; ++i)
            win().user_text(boxes[i], -1, i < coefficients.size() ? coefficients[i] : "");
        win().click("calcola");
    }
    // A field that does not exist gives "(none)", which lets a test compare it like any other
    // value.
    std::string field(std::string_view name, int index = -1) {
        return win().state_field(name, index).value_or("(none)");
    }

    // The order matters: the platform is built from the directory and the session from the
    // platform, and they are destroyed in the reverse order.
    TestDir home;
    FakePlatform platform{home.path().string()};
    Session session{platform};
};

TEST_F(EquationWindowTest, OpensAsDesigned) {
    EXPECT_EQ(win().left, 315);
    EXPECT_EQ(win().top, 2055);
    EXPECT_EQ(win().height, client_height(4965, true));
    EXPECT_EQ(win().caption, "Equazioni");
    EXPECT_EQ(win().focus_name(), "Text1");
    EXPECT_TRUE(visible("mem1"));
    EXPECT_TRUE(visible("copia1a"));
    // The first row's Mem and copy keys show from the start, but its label, its root and the key
    // for the imaginary part wait for a solution.
    for (const char* hidden : {"primo", "sol1", "copia1b", "mem2", "copia2a", "sol4", "Label10"})
        EXPECT_FALSE(visible(hidden)) << hidden;
}

// The number of texts in rows is also the number of rows that must be visible. The rest must be
// hidden.
struct SolvedCase {
    const char* name;
    std::vector<std::string> coefficients;
    std::vector<std::string> rows;  // sol1 to sol4 as shown, one per visible row
};

class SolvedRows : public EquationWindowTest, public testing::WithParamInterface<SolvedCase> {};

TEST_P(SolvedRows, ShowsTheRootsInTheirRows) {
    const SolvedCase& c = GetParam();
    solve(c.coefficients);
    const char* rows[] = {"sol1", "sol2", "sol3", "sol4"};
    const char* labels[] = {"primo", "secondo", "terzo", "quarto"};
    const char* r_keys[] = {"copia1a", "copia2a", "copia3a", "copia4a"};
    const char* i_keys[] = {"copia1b", "copia2b", "copia3b", "copia4b"};
    for (std::size_t i = 0; i < 4; ++i) {
        const bool shown = i < c.rows.size();
        EXPECT_EQ(visible(labels[i]), shown) << labels[i];
        EXPECT_EQ(visible(rows[i]), shown) << rows[i];
        EXPECT_EQ(visible(r_keys[i]), shown) << r_keys[i];
        // A hidden row has no expected text, so reading c.rows[i] for it would run past the end.
        if (!shown) continue;
        EXPECT_EQ(text(rows[i]), c.rows[i]);
        // The key that copies an imaginary part is shown just for roots written with an i, so a
        // real root offers one copy key.
        EXPECT_EQ(visible(i_keys[i]), c.rows[i].find('i') != std::string::npos) << i_keys[i];
    }
    EXPECT_EQ(win().focus_name(), "Text1");
    // Solving a valid equation must raise no message box.
    EXPECT_TRUE(platform.take_messages().empty());
}

// The roots are expected in the order the solver gives them, which is not sorted: roots 1, 2 and 4
// show as 2, 1, 4. A double root fills two rows. Other rows test precision: with a cubic term of
// 1e-12 the far root is near -3 / 1e-12 and still shows its .33, and a linear term of 1e200 would
// overflow if simply squared. In the first-degree row "1,5" is read as 1, because the comma ends
// the number, so 3 + x gives -3.00.
INSTANTIATE_TEST_SUITE_P(
    Equations, SolvedRows,
    testing::Values(SolvedCase{"x2_minus_3x_plus_2", {"2", "-3", "1"}, {"2.00", "1.00"}},
                    SolvedCase{"x2_plus_1", {"1", "0", "1"}, {"0.00 + 1.00i", "0.00 - 1.00i"}},
                    SolvedCase{"x3_minus_x", {"0", "-1", "0", "1"}, {"-1.00", "0.00", "1.00"}},
                    SolvedCase{"roots_1_2_4", {"-8", "14", "-7", "1"}, {"2.00", "1.00", "4.00"}},
                    SolvedCase{"x4_plus_3x_plus_2",
                               {"2", "3", "", "", "1"},
                               {"-1.00", "-0.81", "0.91 + 1.28i", "0.91 - 1.28i"}},
                    SolvedCase{"x4_plus_1",
                               {"1", "0", "0", "0", "1"},
                               {"0.71 + 0.71i", "0.71 - 0.71i", "-0.71 + 0.71i", "-0.71 - 0.71i"}},
                    SolvedCase{"x4_minus_1",
                               {"-1", "", "", "", "1"},
                               {"1.00", "-1.00", "0.00 + 1.00i", "0.00 - 1.00i"}},
                    SolvedCase{"5x2", {"0", "0", "5"}, {"0.00", "0.00"}},
                    SolvedCase{"two_pairs_on_the_imaginary_axis",
                               {"1.0002", "0", "2.0002", "0", "1"},
                               {"0.00 + 1.00i", "0.00 - 1.00i", "0.00 + 1.00i", "0.00 - 1.00i"}},
                    SolvedCase{"three_roots_a_twentieth_apart",
                               {"-15624999.375", "187499.9975", "-750", "1"},
                               {"250.00", "249.95", "250.05"}},
                    SolvedCase{"x2_plus_1_squared",
                               {"1", "0", "2", "0", "1"},
                               {"0.00 + 1.00i", "0.00 - 1.00i", "0.00 + 1.00i", "0.00 - 1.00i"}},
                    SolvedCase{"tiny_cubic_term",
                               {"1", "2", "3", "1e-12"},
                               {"-0.33 + 0.47i", "-0.33 - 0.47i", "-2,999,999,999,999.33"}},
                    SolvedCase{
                        "huge_linear_term", {"1", "1e200", "1"}, {"-1.00E+200", "-1.00E-200"}},
                    SolvedCase{"pair_from_extreme_coefficients",
                               {"1e-300", "1", "1e300"},
                               {"-5.00E-301 + 8.66E-301i", "-5.00E-301 - 8.66E-301i"}},
                    SolvedCase{"first_degree", {"3", "1,5"}, {"-3.00"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EquationWindowTest, NoUnknownIsRefused) {
    // A constant alone has no unknown to solve for. The key still sounds, but no equation is
    // echoed, no row appears and there is no error sound.
    solve({"-1"});
    EXPECT_FALSE(visible("Label10"));
    EXPECT_FALSE(visible("primo"));
    EXPECT_EQ(field("root_count"), "0");
    EXPECT_EQ(platform.take_sounds(), std::vector<std::string>{"tasto.wav"});
    EXPECT_EQ(win().focus_name(), "Text1");
}

TEST_F(EquationWindowTest, EchoesTheEquationWithTwoDecimals) {
    solve({"2", "-3", "1"});
    EXPECT_EQ(text("Label10"), "0 =");
    EXPECT_EQ(text("Label11"), "+2.00 ");
    EXPECT_EQ(text("Label12"), "-3.00");
    EXPECT_EQ(text("Label14"), "+1.00");
    EXPECT_EQ(text("Label16"), "2");
    // The first term starts at a fixed place and the later ones are placed after it, so their
    // positions are checked relative to each other and not as fixed numbers.
    EXPECT_EQ(control("Label11").left, 460);
    EXPECT_GT(control("Label12").left, control("Label11").left);
    // The part after a coefficient overlaps the end of the coefficient's label by 30 units.
    EXPECT_EQ(control("Label13").left, control("Label12").left + control("Label12").width - 30);
    EXPECT_EQ(control("Label12").top, 1110);
    EXPECT_FALSE(visible("Label17"));
    // A second equation hides the terms the first one showed.
    solve({"0", "1", "0", "2"});
    // The equation is now x + 2x³. Its constant and square terms are zero, so their labels must
    // disappear, and the cubic term appears in Label17.
    EXPECT_FALSE(visible("Label11"));
    EXPECT_FALSE(visible("Label14"));
    EXPECT_EQ(text("Label17"), "+2.00");
    EXPECT_EQ(control("Label17").top, 1440);
    EXPECT_EQ(control("Label19").top, 1320);
}

TEST_F(EquationWindowTest, CoefficientFormatFollowsTheDecimalsLimit) {
    // With the decimals at 0 the constant and linear terms are written with an exponent, even a
    // plain 1, while the square term keeps its two decimals. Back at 2 decimals, the constant is
    // plain again. The setting is changed with the window open and applies from the next solve.
    session.state.decimals = 0;
    solve({"1", "12345", "2"});
    EXPECT_EQ(text("Label11"), "+1.00E+00 ");
    EXPECT_EQ(text("Label12"), "+1.23E+04");
    EXPECT_EQ(text("Label14"), "+2.00");
    session.state.decimals = 2;
    solve({"0.5", "1"});
    EXPECT_EQ(text("Label11"), "+0.50 ");
}

TEST_F(EquationWindowTest, CopyKeysPutThePlainTexts) {
    solve({"1", "0", "1"});
    // The second root of x² + 1 is 0 - 1i, so its imaginary part is copied as -1. The clipboard
    // gets the plain number form, with a blank in place of a plus and no zero before the point,
    // not the two decimals shown in the row.
    win().click("copia2b");
    EXPECT_EQ(platform.clipboard_text(), "-1");
    win().click("copia1b");
    EXPECT_EQ(platform.clipboard_text(), " 1");
    solve({"1", "-2.5"});
    win().click("copia1a");
    // 1 - 2.5x = 0 gives x = 0.4.
    EXPECT_EQ(platform.clipboard_text(), " .4");
    EXPECT_EQ(win().focus_name(), "Text1");
}

TEST_F(EquationWindowTest, MemoryLettersStoreThePolarForm) {
    solve({"1", "0", "1"});
    // A letter stores the root chosen by the last Mem key. None is chosen yet, so zero is stored.
    // Letters a to d go to places 0 to 3.
    win().click("mem_a");  // before any Mem key
    EXPECT_EQ(session.state.complex_memory[0], (PolarValue{0, 0}));
    win().click("mem2");
    win().click("mem_a");
    // Row 2 holds 0 - 1i, which is modulus 1 at an angle of -90 degrees.
    EXPECT_EQ(session.state.complex_memory[0], (PolarValue{1, -90}));
    EXPECT_EQ(field("root_polar", 2), "1 -90");
    solve({"2", "1"});  // x = -2; the chosen row stays
    win().click("mem_b");
    EXPECT_EQ(session.state.complex_memory[1], (PolarValue{0, 0}));  // no row 2 now
    win().click("mem1");
    win().click("mem_d");
    // A negative real root is stored with a positive modulus and an angle of -180 degrees, so -2
    // becomes 2 at -180.
    EXPECT_EQ(session.state.complex_memory[3], (PolarValue{2, -180}));
    EXPECT_EQ(field("selected_root"), "1");
}

TEST_F(EquationWindowTest, RecordFieldsForScripts) {
    solve({"2", "-3", "1"});
    // Roots are numbered from 1 to 4 here, as on the window, so 0 and 5 are no fields at all. The
    // values are full numbers, not the rounded texts of the rows.
    EXPECT_EQ(field("root_re", 1), "2");
    EXPECT_EQ(field("root_re", 2), "1");
    EXPECT_EQ(field("root_im", 2), "0");
    EXPECT_EQ(field("root_re", 5), "(none)");
    EXPECT_EQ(field("root_re", 0), "(none)");
    EXPECT_EQ(field("equation_compact"), "0");
}

TEST_F(EquationWindowTest, NegativeComplexRootKeepsANegativeModulus) {
    solve({"2", "2", "1"});  // -1 ± i
    win().click("mem1");
    win().click("mem_c");
    const PolarValue p = session.state.complex_memory[2];
    // For the root -1 + i the minus sign goes into the modulus and the angle stays at -45 degrees.
    // It is the same point: -1.414 times cos(-45) is -1, and -1.414 times sin(-45) is +1. Code
    // that reads the complex memories has to expect a negative modulus.
    EXPECT_NEAR(p.modulus, -1.4142135623730951, 1e-15);
    EXPECT_NEAR(p.angle, -45, 1e-12);
}

TEST_F(EquationWindowTest, OverflowShowsTheUnexpectedError) {
    // Dividing the cubic coefficient by the leading one, 1e300 / 1e-300, goes past the range of a
    // double.
    solve({"1", "1", "1", "1e300", "1e-300"});
    EXPECT_EQ(platform.take_sounds(), (std::vector<std::string>{"tasto.wav", "ahi.wav"}));
    const auto messages = platform.take_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Errore imprevisto.\nErrore Nr.: 6");
    // The echoed equation and the row labels stay on the window after the error, but the root text
    // is empty and the root count is 0, so nothing of a partial solution can be copied or stored
    // as a root.
    EXPECT_TRUE(visible("Label10"));
    EXPECT_TRUE(visible("quarto"));
    EXPECT_EQ(text("sol1"), "");
    EXPECT_EQ(field("root_count"), "0");
}

// A coefficient beyond the double range is refused, not solved as the
// largest double: the error, and the last equation and its roots as they were.
TEST_F(EquationWindowTest, CoefficientBeyondTheRangeIsRefused) {
    solve({"2", "-3", "1"});
    // Removes the key sound of the first solve, so that the two sounds below belong to the refused
    // one.
    platform.take_sounds();
    solve({"2", "-3", "1", "1E400"});
    EXPECT_EQ(platform.take_sounds(), (std::vector<std::string>{"tasto.wav", "ahi.wav"}));
    const auto messages = platform.take_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Errore imprevisto.\nErrore Nr.: 6");
    // The text stays in its box and the focus moves there, so the user can correct it.
    EXPECT_EQ(text("Text4"), "1E400");
    EXPECT_EQ(win().focus_name(), "Text4");
    EXPECT_EQ(field("root_count"), "2");
    EXPECT_EQ(text("sol1"), "2.00");
    EXPECT_EQ(text("sol2"), "1.00");
    EXPECT_FALSE(visible("terzo"));
    EXPECT_TRUE(visible("Label10"));
    // The cubic term of the refused equation must not be echoed, so the coefficients have to be
    // checked before the labels are changed.
    EXPECT_FALSE(visible("Label17"));
}

TEST_F(EquationWindowTest, PasteTakesTheWholeText) {
    platform.clipboard_set_text("1,5 x");
    win().click("incolla_c");
    // The box takes the clipboard text as it is, including the part that is no number. Reading it
    // as a number is left to the solve. Afterwards the focus goes to the first box, not to the one
    // that was filled.
    EXPECT_EQ(text("Text3"), "1,5 x");
    EXPECT_EQ(win().focus_name(), "Text1");
    platform.clipboard_clear();
    win().click("incolla_c");
    // An empty clipboard leaves the box unchanged instead of clearing it.
    EXPECT_EQ(text("Text3"), "1,5 x");
}

TEST_F(EquationWindowTest, CaptionsFollowTheLanguageAtActivation) {
    session.state.language = Language::German;
    // The language changes while the window is open, and the window takes it over when it is
    // activated. Going to form1 and back brings that activation about.
    session.desktop.activate(session.desktop.form("form1"));
    session.desktop.activate(win());
    EXPECT_EQ(win().caption, "Gleichungen");
    EXPECT_EQ(text("mem3"), "Sto");
    EXPECT_EQ(text("incolla_a"), "paste a");
    // This caption is expected to stay in Italian under German, unlike that of incolla_a.
    EXPECT_EQ(text("incolla_e"), "incolla e");
    EXPECT_EQ(win().menu("ingombro").caption, "&Minimalwindow");
}

TEST_F(EquationWindowTest, CompactAndReopening) {
    solve({"1", "0", "1"});
    platform.take_sounds();
    win().menu_click("ingombro");
    // The compact form changes the height, here from 4965 to 630 units of client area, and the
    // click sounds like any other key.
    EXPECT_EQ(win().height, client_height(630, true));
    EXPECT_EQ(platform.take_sounds(), std::vector<std::string>{"tasto.wav"});
    // Chosen before closing, so that the checks after reopening can show that the choice is kept.
    win().click("mem2");
    win().click("esci");
    // Closing unloads the window, so the next opening builds a new one and the boxes and rows
    // start empty.
    EXPECT_EQ(session.desktop.loaded("Form30"), nullptr);
    EXPECT_EQ(session.desktop.active(), session.desktop.loaded("form1"));
    open_equation_window(session);
    EXPECT_EQ(win().height, client_height(4965, true));
    // The compact form is not kept: a reopened window has its full height again.
    EXPECT_EQ(field("equation_compact"), "0");
    EXPECT_EQ(field("selected_root"), "2");
    EXPECT_EQ(text("Text1"), "");
    EXPECT_FALSE(visible("sol1"));
    win().click("mem_a");  // the stored roots stay across openings
    EXPECT_EQ(session.state.complex_memory[0], (PolarValue{1, -90}));
}

TEST_F(EquationWindowTest, SoundAndOnTopMenus) {
    win().menu_click("suo2");
    EXPECT_EQ(session.state.sound_mode, SoundMode::None);
    EXPECT_TRUE(win().menu("suo2").checked);
    // The sound entries exclude each other, so choosing one must also take the check mark off the
    // one before.
    EXPECT_FALSE(win().menu("suo1").checked);
    win().menu_click("sempre");
    EXPECT_TRUE(win().topmost);
    EXPECT_TRUE(win().menu("sempre").checked);
}

}  // namespace
}  // namespace vexio
