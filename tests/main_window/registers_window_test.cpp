/*
 * Drives the registers window, which shows four stack registers and last_x. Tests write the stack
 * in s.state, call draw_registers and compare the labels, since direct writes do not redraw. The
 * cambia button swaps the four rows between T, Z, Y, X and V, U, S, R, while last_x stays in both
 * views. One long test compares the drawn texts with independent formatting through many state
 * changes. The rest covers toggling, activation and writes through s.services.
 */
#include "main_window/registers_window.h"

#include <gtest/gtest.h>

#include "companion_fixture.h"
#include "core/display_formatter.h"

namespace vexio::testing {
namespace {

class RegistersWindowTest : public CompanionFixture {
  protected:
    // This toggles, so it must be called while the window is closed; a second call would close it
    // again.
    RegistersWindow& open() {
        toggle_registers_window(s);
        return s.desktop.form_as<RegistersWindow>("Form2");
    }
    // Every register gets a different value, so a row that reads the wrong one shows up in the
    // comparison.
    void fill_stack() {
        s.state.stack_x() = 1;
        s.state.stack_y() = 2;
        s.state.stack_z() = 3;
        s.state.stack_t() = 4;
        s.state.stack_r() = 5;
        s.state.stack_s() = 6;
        s.state.stack_u() = 7;
        s.state.stack_v() = 8;
        s.state.last_x = 9;
    }
    // Caption and value of each row, top to bottom, as "caption=value".
    std::vector<std::string> rows(const RegistersWindow& w) const {
        // Pairs each caption label with its value label, in screen order. The value names mix
        // upper and lower case ("regZ" but "Regy") and must be kept as they are.
        static constexpr std::array<std::pair<const char*, const char*>, 5> kRows{{
            {"Label1", "regT"},
            {"Label2", "regZ"},
            {"Label3", "Regy"},
            {"Label4", "Regx"},
            {"Label5", "last_x"},
        }};
        std::vector<std::string> out;
        for (const auto& [caption, value] : kRows) {
            out.push_back(w.ctl(caption).text + "=" + w.ctl(value).text);
        }
        return out;
    }
};

// The expected rows use the "caption=value" form that rows() returns, so captions and values are
// checked together.
struct RowsCase {
    const char* name;
    bool hidden_rows_shown;
    std::vector<std::string> rows;
};

void PrintTo(const RowsCase& c, std::ostream* os) {
    *os << c.name;
}

class RegistersRows : public RegistersWindowTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(RegistersRows, DrawShowsTheChosenFourRegistersAndLastX) {
    RegistersWindow& w = open();
    fill_stack();
    s.state.hidden_rows_shown = GetParam().hidden_rows_shown;
    // The window was drawn before the stack was filled, so it needs this draw to show the new
    // values.
    w.draw_registers();
    EXPECT_EQ(rows(w), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RegistersRows,
    ::testing::Values(
        RowsCase{"normal", 0, {"T=4.00", "Z=3.00", "Y=2.00", "X=1.00", "Ult   x=9.00"}},
        RowsCase{"hidden_rows_r_at_the_bottom",
                 1,
                 {"V=8.00", "U=7.00", "S=6.00", "R=5.00", "Ult   x=9.00"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RegistersWindowTest, CambiaActsOnThePressAndTwiceRestoresXyzt) {
    RegistersWindow& w = open();
    fill_stack();
    w.draw_registers();
    const auto normal = rows(w);
    // Discards the sounds made so far, so that the final check sees only those of the two presses.
    platform.take_sounds();

    // The toggle belongs to the mouse press. A click sent without a press must change nothing, and
    // the sound check at the end shows that it is silent too.
    w.click("cambia");
    EXPECT_FALSE(s.state.hidden_rows_shown) << "a click alone must not toggle";

    w.mouse_down("cambia");
    EXPECT_TRUE(s.state.hidden_rows_shown);
    EXPECT_EQ(w.ctl("Label4").text, "R");
    EXPECT_EQ(w.ctl("last_x").text, "9.00");

    w.mouse_down("cambia");
    EXPECT_FALSE(s.state.hidden_rows_shown);
    EXPECT_EQ(rows(w), normal);
    const std::string key_sound = platform.data_directory() + "/tasto.wav";
    EXPECT_EQ(platform.sound_paths(), (std::vector<std::string>{key_sound, key_sound}));
}

// An empty format in the table is a default NumberFormat, which the expected texts show to use a
// comma for thousands and a point for decimals.
struct FormatCase {
    const char* name;
    double x;
    std::int16_t decimals;
    bool sci_display;
    NumberFormat format;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class RegistersFormat : public RegistersWindowTest,
                        public ::testing::WithParamInterface<FormatCase> {};

TEST_P(RegistersFormat, XRowUsesTheNarrowWindowsScale) {
    RegistersWindow& w = open();
    const FormatCase& c = GetParam();
    s.state.stack_x() = c.x;
    s.state.decimals = c.decimals;
    s.state.sci_display = c.sci_display;
    platform.set_number_format(c.format);
    w.draw_registers();
    EXPECT_EQ(w.ctl("Regx").text, c.text);
    EXPECT_EQ(s.state.format_text, w.ctl("last_x").text) << "format_text holds the last row drawn";
}

// The first two rows lie on either side of the change to scientific: 999999999999, with twelve
// digits, stays fixed and 1e13 does not. At the small end, 0.005 with two decimals becomes
// "5.00E-03", because fixed notation would lose the value.
INSTANTIATE_TEST_SUITE_P(
    Values, RegistersFormat,
    ::testing::Values(
        FormatCase{"ten_to_13_turns_scientific", 1e13, 2, 0, {}, "1.00E+13"},
        FormatCase{
            "just_below_the_limit_stays_fixed", 999999999999, 2, 0, {}, "999,999,999,999.00"},
        FormatCase{"sci_display_forces_scientific", 5, 2, 1, {}, "5.00E+00"},
        FormatCase{"regional_separators", 1234.56, 2, 0, {U'.', U','}, "1.234,56"},
        FormatCase{"tiny_value_not_shown_as_zero", 0.005, 2, 0, {}, "5.00E-03"}),
    [](const auto& row) { return std::string(row.param.name); });

// Rows reuse the texts of values shown a moment ago; every draw must still match a fresh
// formatting, through stack moves, more distinct values than are remembered, -0 and changes
// of decimals, sci display and separators.
TEST_F(RegistersWindowTest, RowsMatchAFreshFormattingThroughEveryChange) {
    RegistersWindow& w = open();
    // Formats without going through the window, so no remembered text can leak into the expected
    // value. It captures by reference and thus uses the decimals, display mode and separators in
    // force at each call.
    auto fresh = [&](double v) {
        return member_format(v, kRegisterFormatter, s.state.decimals, s.state.sci_display,
                             platform.number_format());
    };
    // The trace carries the step number, which tells the checks of the loop apart when one fails.
    auto check = [&](int step) {
        SCOPED_TRACE(step);
        w.draw_registers();
        EXPECT_EQ(w.ctl("regT").text, fresh(s.state.stack_t()));
        EXPECT_EQ(w.ctl("regZ").text, fresh(s.state.stack_z()));
        EXPECT_EQ(w.ctl("Regy").text, fresh(s.state.stack_y()));
        EXPECT_EQ(w.ctl("Regx").text, fresh(s.state.stack_x()));
        EXPECT_EQ(w.ctl("last_x").text, fresh(s.state.last_x));
    };
    int step = 0;
    // Each pass brings in a new X, from 1.25 up to 25, and the lift keeps older values on screen
    // in other rows. The copies run from T down to X so that each value moves on before it is
    // overwritten.
    for (int i = 1; i <= 20; ++i) {
        // Lift, then a new X.
        s.state.stack_t() = s.state.stack_z();
        s.state.stack_z() = s.state.stack_y();
        s.state.stack_y() = s.state.stack_x();
        s.state.stack_x() = i * 1.25;
        check(++step);
        // At i = 3 the lift leaves X = 3.75, Y = 2.5 and Z = 1.25. The drop then stores 3.75 in
        // last_x, makes X 6.25 and moves 1.25 to Y. last_x has to be saved before X changes.
        if (i % 3 == 0) {
            // Drop with a result.
            s.state.last_x = s.state.stack_x();
            s.state.stack_x() += s.state.stack_y();
            s.state.stack_y() = s.state.stack_z();
            s.state.stack_z() = s.state.stack_t();
            check(++step);
        }
        // -0.0 compares equal to 0.0, so reusing a text on equality alone could mix up the two
        // zeros.
        if (i == 7) s.state.stack_x() = -0.0;
        // This change and the two below stay in force, so from i = 15 all three apply together.
        // Values already on screen must be formatted anew at once, since the check follows in the
        // same pass.
        if (i == 9) s.state.decimals = 4;
        if (i == 12) s.state.sci_display = true;
        if (i == 15) platform.set_number_format({U'.', U','});
        check(++step);
    }
}

TEST_F(RegistersWindowTest, RegKeyOpensBesideTheMainWindowAndClosesAgain) {
    s.state.stack_x() = 42;
    toggle_registers_window(s);
    Form& w = s.desktop.form("Form2");
    EXPECT_TRUE(s.state.registers_shown);
    EXPECT_TRUE(s.desktop.is_shown(w));
    EXPECT_EQ(w.left, 300 + 4460);
    EXPECT_EQ(w.top, 450 + 280);
    EXPECT_EQ(w.ctl("Regx").text, "42.00") << "opening draws the rows";
    EXPECT_EQ(s.desktop.active(), main) << "the main window stays active";

    toggle_registers_window(s);
    EXPECT_FALSE(s.state.registers_shown);
    EXPECT_FALSE(s.desktop.is_shown(w));
    EXPECT_EQ(s.desktop.active(), main);
}

TEST_F(RegistersWindowTest, ActivationFollowsAlwaysOnTopAndReturnsTheFocus) {
    RegistersWindow& w = open();
    for (const std::int16_t setting : {std::int16_t{-1}, std::int16_t{0}}) {
        SCOPED_TRACE(setting);
        s.state.always_on_top = setting;
        // Y becomes 9 in the first round and 10 in the second, so the text check below proves that
        // activation itself redraws the rows.
        s.state.stack_y() = setting + 10;
        // Taken just before the activation, so that only this one counts. Exactly one more
        // activation of the main window means the focus goes back once, without the two windows
        // activating each other in turn.
        const int before = main->activations;
        s.desktop.activate(w);
        EXPECT_EQ(main->topmost, setting == -1);
        EXPECT_EQ(w.topmost, setting == -1);
        EXPECT_EQ(w.ctl("Regy").text, setting == -1 ? "9.00" : "10.00");
        EXPECT_EQ(s.desktop.active(), main);
        EXPECT_EQ(main->activations, before + 1);
    }
}

TEST_F(RegistersWindowTest, WritesFromOtherWindowsRedrawOnlyWhileOpen) {
    s.services.write_stack(StackRegister::Z, 7);
    EXPECT_EQ(s.desktop.loaded("Form2"), nullptr) << "a closed window is not loaded by a write";

    RegistersWindow& w = open();
    s.services.write_stack(StackRegister::Z, 8);
    EXPECT_EQ(w.ctl("regZ").text, "8.00");

    toggle_registers_window(s);
    s.services.write_stack(StackRegister::Z, 9);
    // The label is read after closing, so the toggle must hide the form and keep the object alive.
    // The old "8.00" shows that a hidden window is not redrawn.
    EXPECT_EQ(w.ctl("regZ").text, "8.00");
}

}  // namespace
}  // namespace vexio::testing
