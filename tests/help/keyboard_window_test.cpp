/*
 * Checks the keyboard card in two parts: the text of the Italian and English cards, read line by
 * line, and the window that shows them. The window tests run on HelpFixture and follow one toggle
 * function that opens and closes the card, and another that folds it to a compact height. Opening,
 * closing and folding must keep the menu item's check mark, the card flags and the window itself
 * in step, whichever way the change was made. The card must also hand activation back to the main
 * window.
 */
#include "help/keyboard_window.h"

#include <gtest/gtest.h>

#include "help/keyboard_cards.h"
#include "help_fixture.h"

namespace vexio::testing {
namespace {

struct LineCase {
    const char* name;
    bool italian;
    int line;  // counted from 1, as the card is read
    const char* text;
};

// Found by gtest through argument-dependent lookup, so a failure shows the row's name instead of
// raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class CardLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CardLines, LineReadsAsDesigned) {
    const LineCase& c = GetParam();
    const auto card = c.italian ? italian_card() : english_card();
    // Stops before the subscript below could run past a card that has become too short.
    ASSERT_LE(c.line, static_cast<int>(card.size()));
    EXPECT_EQ(card_line_text(card[static_cast<std::size_t>(c.line - 1)]), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CardLines,
    ::testing::Values(LineCase{"it_group_title", true, 1, "RIDIMENSIONA"},
                      LineCase{"it_small_q", true, 2, "q.......calcolatrice"},
                      LineCase{"it_blank_after_sizes", true, 4, ""},
                      LineCase{"it_point_is_comma", true, 5, "Punto...Virgola"},
                      LineCase{"it_complex_first_half", true, 15, "Alt+V...N.ri "},
                      LineCase{"it_complex_second_half", true, 16, "        complessi."},
                      LineCase{"it_power_as_x_to_y", true, 24, "Alt+y...x^y"},
                      LineCase{"it_square_root", true, 26, "Alt+x.../¯x"},
                      LineCase{"it_calendar_title", true, 39, "CALENDARIO"},
                      LineCase{"it_degree_sign", true, 49, "°.......gradi/radianti"},
                      LineCase{"it_backslash", true, 50, "Alt+\\...Triangoli"},
                      LineCase{"it_long_title", true, 52, "Nr. COMPLESSI"},
                      LineCase{"it_last", true, 53, "Alt+q...minimizza"},
                      LineCase{"en_group_title", false, 1, "MINIMIZE"},
                      LineCase{"en_no_point_line", false, 5, "m.......Mem"},
                      LineCase{"en_last_x", false, 19, "l.......Last"},
                      LineCase{"en_down", false, 20, "w.......Down"},
                      LineCase{"en_power_as_y_to_x", false, 22, "Alt+y...y^x"},
                      LineCase{"en_italian_title_kept", false, 37, "TRIGONOMETRICA"},
                      LineCase{"en_degrees", false, 44, "°.......° or RAD"},
                      LineCase{"en_calendar_after_trig", false, 47, "CALENDAR"},
                      LineCase{"en_last", false, 51, "Alt+q...minimize"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(KeyboardCards, LineCounts) {
    EXPECT_EQ(italian_card().size(), 53u);
    EXPECT_EQ(english_card().size(), 51u);
    const std::string text = card_text(english_card());
    // 51 lines need 50 separators, so the joined text must not end in a newline.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 50);
}

class KeyboardWindowTest : public HelpFixture {
  protected:
    // Null while the card is closed. Ask again after each toggle, since reopening loads the form
    // anew.
    Form* card() { return s.desktop.loaded("Form32"); }
    bool item_checked() { return main->menu("tasti").checked; }
};

TEST_F(KeyboardWindowTest, MenuItemOpensAndClosesTheCard) {
    toggle_keyboard_window(s);
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(s.desktop.is_shown(*card()));
    EXPECT_EQ(card()->left, 4485);
    EXPECT_EQ(card()->top, 30);
    EXPECT_EQ(card()->width, 2880);
    EXPECT_EQ(card()->height, kKeyboardCardFullHeight);
    EXPECT_TRUE(card()->topmost);
    EXPECT_TRUE(item_checked());
    // The flags are numbers, with -1 for true and 0 for false, so compare them with these values
    // and not with 1.
    EXPECT_EQ(keyboard_card_flags(s).keyboard_shown, -1);
    // Taking the sounds also empties the list, so the same check after the second toggle sees that
    // toggle's sound alone.
    EXPECT_EQ(platform.take_sounds(), std::vector<std::string>{"tasto.wav"});

    toggle_keyboard_window(s);
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(item_checked());
    EXPECT_EQ(keyboard_card_flags(s).keyboard_shown, 0);
    EXPECT_EQ(platform.take_sounds(), std::vector<std::string>{"tasto.wav"});
}

TEST_F(KeyboardWindowTest, ExitClosesTheCardAndUnchecksTheItem) {
    toggle_keyboard_window(s);
    // Drops the opening sound, leaving just the one made by the exit key.
    platform.take_sounds();
    // The card's keys are driven by mouse_down, not by click as in the about window.
    card()->mouse_down("Command1");
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(item_checked());
    EXPECT_EQ(platform.take_sounds(), std::vector<std::string>{"tasto.wav"});
    EXPECT_EQ(s.desktop.active(), main);
    // The item opens it again at once.
    toggle_keyboard_window(s);
    EXPECT_NE(card(), nullptr);
    EXPECT_TRUE(item_checked());
}

TEST_F(KeyboardWindowTest, ClosingByTheWindowItselfAlsoUnchecks) {
    toggle_keyboard_window(s);
    // Goes past the exit key and the menu item, so clearing the check mark and the flag has to be
    // tied to the closing itself.
    s.desktop.close(*card());
    EXPECT_FALSE(item_checked());
    EXPECT_EQ(keyboard_card_flags(s).keyboard_shown, 0);
}

TEST_F(KeyboardWindowTest, SmallKeyFoldsAndUnfoldsAndLeavesFocusInMainWindow) {
    toggle_keyboard_window(s);
    platform.take_sounds();
    card()->mouse_down("Command2");
    EXPECT_EQ(card()->height, kKeyboardCardCompactHeight);
    EXPECT_EQ(keyboard_card_flags(s).keyboard_compact, -1);
    // Pressing a key on the card must not leave the card active, or typed characters would stop
    // reaching the calculator.
    EXPECT_EQ(s.desktop.active(), main);
    card()->mouse_down("Command2");
    EXPECT_EQ(card()->height, kKeyboardCardFullHeight);
    EXPECT_EQ(keyboard_card_flags(s).keyboard_compact, 0);
    EXPECT_EQ(s.desktop.active(), main);
    EXPECT_EQ(platform.take_sounds(), (std::vector<std::string>{"tasto.wav", "tasto.wav"}));
}

TEST_F(KeyboardWindowTest, MainWindowQTogglesLikeTheSmallKey) {
    toggle_keyboard_compact(s);  // card closed: nothing, not even a sound
    EXPECT_TRUE(platform.take_sounds().empty());

    toggle_keyboard_window(s);
    platform.take_sounds();
    toggle_keyboard_compact(s);
    EXPECT_EQ(card()->height, kKeyboardCardCompactHeight);
    toggle_keyboard_compact(s);
    EXPECT_EQ(card()->height, kKeyboardCardFullHeight);
    EXPECT_EQ(platform.take_sounds(), (std::vector<std::string>{"tasto.wav", "tasto.wav"}));
}

TEST_F(KeyboardWindowTest, ReopenedCardIsWholeAndTheFirstPressFoldsIt) {
    toggle_keyboard_window(s);
    // Folds the card, then closes and reopens it. Both the height and the compact flag must start
    // over: with a stale flag, the next press would unfold a card that is already whole.
    toggle_keyboard_compact(s);
    toggle_keyboard_window(s);
    toggle_keyboard_window(s);
    EXPECT_EQ(card()->height, kKeyboardCardFullHeight);
    toggle_keyboard_compact(s);
    EXPECT_EQ(card()->height, kKeyboardCardCompactHeight);
}

TEST_F(KeyboardWindowTest, CardNeverKeepsTheFocus) {
    toggle_keyboard_window(s);
    EXPECT_EQ(s.desktop.active(), main);
    for (const char* box : {"Text1", "Text2"}) {
        // Three ways in are tried for each text box: activating the window, clicking the box and
        // setting its focus. Each must end with the main window active.
        s.desktop.activate(*card());
        EXPECT_EQ(s.desktop.active(), main) << "activation";
        // Even if the host lets a click land, it goes straight back.
        card()->click(box);
        EXPECT_EQ(s.desktop.active(), main) << box;
        card()->set_focus(box);
        EXPECT_EQ(s.desktop.active(), main) << box;
    }
}

TEST_F(KeyboardWindowTest, CardLanguageIsChosenWhenLoaded) {
    // German stands for the languages without a card of their own, which get the English one.
    for (auto [language, italian] :
         {std::pair{"it", true}, std::pair{"de", false}, std::pair{"en", false}}) {
        s.state.language = language_of(language);
        toggle_keyboard_window(s);
        // Both boxes exist on the form in either case; the language decides which one is visible.
        EXPECT_EQ(card()->ctl("Text1").visible, italian) << language;
        EXPECT_EQ(card()->ctl("Text2").visible, !italian) << language;
        EXPECT_TRUE(card()->ctl("Text1").read_only);
        EXPECT_TRUE(card()->ctl("Text2").multiline);
        // Closes the card so that the next round loads it again; changing the language alone would
        // not exercise the choice.
        toggle_keyboard_window(s);
    }
}

TEST_F(KeyboardWindowTest, ActivationKeepsTheMainWindowOnTopOnlyWhenAsked) {
    s.state.always_on_top = true;
    toggle_keyboard_window(s);
    EXPECT_TRUE(card()->topmost);
    EXPECT_TRUE(main->topmost);
    toggle_keyboard_window(s);

    // Starts from a main window that is already topmost, so the last check proves that opening the
    // card clears the flag when the setting is off. The card itself is topmost in both cases.
    s.state.always_on_top = false;
    main->topmost = true;
    toggle_keyboard_window(s);
    EXPECT_TRUE(card()->topmost);
    EXPECT_FALSE(main->topmost);
}

}  // namespace
}  // namespace vexio::testing
