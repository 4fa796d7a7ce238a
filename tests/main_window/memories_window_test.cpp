/*
 * Opens the memories window, fills the calculator state and compares the drawn rows with expected
 * texts. Rows 0 to 9 show the registers, 10 to 14 the financial values, and row 15 the ca value
 * when its flag is set, which also makes the window taller. State changed directly appears only
 * after a draw, whereas writes through s.services redraw an open window. Other tests cover
 * toggling, focus and staying on top.
 */
#include "main_window/memories_window.h"

#include <gtest/gtest.h>

#include "companion_fixture.h"
#include "forms/window_frame.h"

namespace vexio::testing {
namespace {

class MemoriesWindowTest : public CompanionFixture {
  protected:
    // This toggles, so it must be called while the window is closed; a second call would close it
    // again.
    MemoriesWindow& open() {
        toggle_memories_window(s);
        return s.desktop.form_as<MemoriesWindow>("Form18");
    }
};

struct CaCase {
    const char* name;
    bool ca_shown;
    int height;
};

void PrintTo(const CaCase& c, std::ostream* os) {
    *os << c.name;
}

class MemoriesRows : public MemoriesWindowTest, public ::testing::WithParamInterface<CaCase> {};

TEST_P(MemoriesRows, DrawShowsRegistersFinancialValuesAndTheCaRowByItsFlag) {
    // Register d lives in memory[d + 1], so register 3 is memory[4] and shows "3.50". Element 0
    // gets 99 below, a value that no row expects, so a draw that is off by one fails.
    MemoriesWindow& w = open();
    for (int d = 0; d < 10; ++d)
        s.state.memory[static_cast<std::size_t>(d) + 1] = d + 0.5;
    s.state.memory[0] = 99;
    s.state.fin_n = 360;
    s.state.fin_i = 0.25;
    s.state.fin_att = -1500;
    s.state.fin_per = 1e20;
    s.state.fin_fut = 0;
    s.state.ca_value = 3;
    s.state.ca_shown = GetParam().ca_shown;
    w.draw_memories();

    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(w.ctl("Label2", d).text, std::to_string(d));
        EXPECT_EQ(w.ctl("Label1", d).text, std::to_string(d) + ".50");
    }
    // These fill rows 10 to 14 in this order. The value 1e20 checks that a number too long for the
    // row turns scientific.
    const std::vector<std::pair<std::string, std::string>> financial{
        {"n", "360.00"}, {"i", "0.25"}, {"att", "-1,500.00"}, {"per", "1.00E+20"}, {"fut", "0.00"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.ctl("Label2", 10 + i).text, financial[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(w.ctl("Label1", 10 + i).text, financial[static_cast<std::size_t>(i)].second);
    }
    const bool ca = GetParam().ca_shown;
    EXPECT_EQ(w.height, GetParam().height);
    EXPECT_EQ(w.ctl("Label1", 15).visible, ca);
    EXPECT_EQ(w.ctl("Label2", 15).visible, ca);
    if (ca) {
        EXPECT_EQ(w.ctl("Label1", 15).text, "3.00");
        EXPECT_EQ(s.state.format_value, 3);
    }
    // format_text keeps the text of the last row drawn, which is row 15 with the ca row and row 14
    // without it.
    EXPECT_EQ(s.state.format_text, w.ctl("Label1", ca ? 15 : 14).text);
}

INSTANTIATE_TEST_SUITE_P(Ca, MemoriesRows,
                         ::testing::Values(CaCase{"without_ca_row", 0, client_height(4260, false)},
                                           CaCase{"with_ca_row", 1, client_height(4500, false)}),
                         [](const auto& row) { return std::string(row.param.name); });

// Drawing with the flag set first means the second draw has to undo the height and visibility, not
// merely leave them as they were.
TEST_F(MemoriesWindowTest, CaRowHidesAgainWhenTheFlagIsCleared) {
    MemoriesWindow& w = open();
    s.state.ca_shown = true;
    w.draw_memories();
    s.state.ca_shown = false;
    w.draw_memories();
    EXPECT_EQ(w.height, client_height(4260, false));
    EXPECT_FALSE(w.ctl("Label1", 15).visible);
    EXPECT_FALSE(w.ctl("Label2", 15).visible);
}

TEST_F(MemoriesWindowTest, MemKeyOpensBesideTheMainWindowAndClosesAgain) {
    s.state.memory[4] = 12;  // register 3
    toggle_memories_window(s);
    Form& w = s.desktop.form("Form18");
    EXPECT_TRUE(s.state.memories_shown);
    EXPECT_TRUE(s.desktop.is_shown(w));
    EXPECT_EQ(w.left, 300 + 4460);
    EXPECT_EQ(w.top, 450 + 2620);
    EXPECT_EQ(w.ctl("Label1", 3).text, "12.00") << "opening draws the rows";
    EXPECT_EQ(s.desktop.active(), main) << "the main window stays active";

    toggle_memories_window(s);
    EXPECT_FALSE(s.state.memories_shown);
    EXPECT_FALSE(s.desktop.is_shown(w));
}

TEST_F(MemoriesWindowTest, ActivationFollowsAlwaysOnTopAndReturnsTheFocus) {
    MemoriesWindow& w = open();
    // The setting is -1 for on and 0 for off. On comes first, so the second round must clear
    // topmost on both windows.
    for (const std::int16_t setting : {std::int16_t{-1}, std::int16_t{0}}) {
        SCOPED_TRACE(setting);
        s.state.always_on_top = setting;
        s.desktop.activate(w);
        EXPECT_EQ(main->topmost, setting == -1);
        EXPECT_EQ(w.topmost, setting == -1);
        EXPECT_EQ(s.desktop.active(), main);
    }
}

// Changing decimals does not redraw by itself; the explicit call does. Row 0 and row 14 stand at
// the two ends of the registers and financial values.
TEST_F(MemoriesWindowTest, RedrawAfterADecimalsChangeRewritesEveryRow) {
    MemoriesWindow& w = open();
    s.state.decimals = 4;
    draw_memories_if_shown(s);
    EXPECT_EQ(w.ctl("Label1", 0).text, "0.0000");
    EXPECT_EQ(w.ctl("Label1", 14).text, "0.0000");
}

TEST_F(MemoriesWindowTest, WritesFromOtherWindowsRedrawOnlyWhileOpen) {
    s.services.write_memory(2, 5);
    EXPECT_EQ(s.desktop.loaded("Form18"), nullptr) << "a closed window is not loaded by a write";

    MemoriesWindow& w = open();
    s.services.write_memory(2, 6);
    EXPECT_EQ(w.ctl("Label1", 2).text, "6.00");

    toggle_memories_window(s);
    s.services.write_memory(2, 7);
    // The label is read after closing, so the toggle must hide the form and keep the object alive
    // for w to remain valid. The old "6.00" shows that the write of 7 did not redraw it.
    EXPECT_EQ(w.ctl("Label1", 2).text, "6.00");
}

}  // namespace
}  // namespace vexio::testing
