/*
 * Checks how keyboard input becomes presses of the calculator's keys, first in the lookup tables
 * and then through the whole main window. Characters go through key_for, which also weighs the
 * language, the entry state and whether the keyboard card is open. Keys without a character, such
 * as Delete and F2, are looked up by code in code_keys(). The window tests then type and read the
 * stack, clipboard, sounds and help calls, which shows that the input reaches the right key
 * wherever the focus is.
 */
#include "main_window/keyboard_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_fixture.h"

namespace vexio::main_test {
namespace {

// A typed character in a language and entry state, and the key it presses
// ("" when it is ignored).
struct CharRow {
    const char* name;
    char32_t character;
    const char* language;
    EntryState state;
    const char* control;
    // -1 for a control addressed without an index. An empty control with 0 means that no key is
    // expected.
    int index;
    // Matters for Q, which with the card open finds an entry with an empty control and index -1.
    // That is a match, unlike the null returned when the card is closed.
    bool card_open = false;
};

class CharMapTest : public ::testing::TestWithParam<CharRow> {};

TEST_P(CharMapTest, Key) {
    const CharRow& row = GetParam();
    CalcState s;
    s.language = language_of(row.language);
    s.entry_state = row.state;
    const CharKey* k = key_for(row.character, s, row.card_open);
    // Both parts are needed: testing the empty control alone would take the row for Q with an open
    // card as an ignored character.
    if (std::string(row.control).empty() && row.index == 0) {
        EXPECT_EQ(k, nullptr);
        return;
    }
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->control, row.control);
    EXPECT_EQ(k->index, row.index);
}

// Short names for the three entry states that most rows use.
constexpr auto kIdle = EntryState::ScientificIdle;
constexpr auto kPlain = EntryState::Plain;
constexpr auto kCal = EntryState::CalendarIdle;

// Case, state and language each change the outcome. Small s presses chx, while capital S presses
// command2 and does so in the scientific idle state but not in the plain one. The letters n, i, a,
// p and f work in the plain state, and f is refused while decimals are pending. Small l and w are
// ignored in Italian, where U and G press the same keys.
INSTANTIATE_TEST_SUITE_P(
    Characters, CharMapTest,
    ::testing::Values(
        CharRow{"Digit", U'7', "it", kIdle, "Command1", 7},
        CharRow{"Point", U'.', "it", kIdle, "Command1", 10},
        CharRow{"CommaIgnored", U',', "it", kIdle, "", 0},
        CharRow{"Percent", U'%', "it", kIdle, "percentuale", -1},
        CharRow{"DeltaPercent", U'D', "it", kIdle, "diffperc", -1},
        CharRow{"Star", U'*', "it", kIdle, "moltiplicazione", -1},
        CharRow{"Plus", U'+', "it", kIdle, "addizione", -1},
        CharRow{"Minus", U'-', "it", kIdle, "sottrazione", -1},
        CharRow{"Slash", U'/', "it", kIdle, "divisione", -1},
        CharRow{"Backspace", U'\b', "it", kIdle, "CancUno", -1},
        CharRow{"Recall", U'r', "it", kIdle, "rcl", -1},
        CharRow{"Store", U'm', "it", kIdle, "sto", -1},
        CharRow{"ColonInCalendar", U':', "it", kCal, "punti", -1},
        CharRow{"ColonOutsideCalendar", U':', "it", kIdle, "", 0},
        CharRow{"DaysInCalendar", U'd', "it", kCal, "numero_periodi", -1},
        CharRow{"DaysOutsideCalendar", U'd', "it", kIdle, "", 0},
        CharRow{"SineInPlainState", U'n', "it", kPlain, "numero_periodi", -1},
        CharRow{"SineWhileRecallPending", U'n', "it", EntryState::RecallPending, "numero_periodi",
                -1},
        CharRow{"SineNotInScientificIdle", U'n', "it", kIdle, "", 0},
        CharRow{"CosineNotInScientificIdle", U'i', "it", kIdle, "", 0},
        CharRow{"CosineInPlainState", U'i', "it", kPlain, "interesse", -1},
        CharRow{"TangentInPlainState", U'a', "it", kPlain, "valore_attuale", -1},
        CharRow{"ArcTangentInPlainState", U'p', "it", kPlain, "movimenti_periodici", -1},
        CharRow{"RadInPlainState", U'f', "it", kPlain, "valore_futuro", -1},
        CharRow{"FunctionsNotWhileDecimalsPending", U'f', "it", EntryState::DecimalsPending, "", 0},
        CharRow{"ChangeSign", U's', "it", kIdle, "chx", -1},
        CharRow{"ArcSineInScientificIdle", U'S', "it", kIdle, "command2", 0},
        CharRow{"ArcSineNotInPlainState", U'S', "it", kPlain, "", 0},
        CharRow{"ArcCosineInScientificIdle", U'C', "it", kIdle, "command2", 3},
        CharRow{"LastXItalian", U'U', "it", kIdle, "last", -1},
        CharRow{"LastXLowerNotInItalian", U'l', "it", kIdle, "", 0},
        CharRow{"LastXLowerInGerman", U'l', "de", kIdle, "last", -1},
        CharRow{"LastXLowerInEnglish", U'l', "en", kIdle, "last", -1},
        CharRow{"RollDown", U'G', "it", kIdle, "giu", -1},
        CharRow{"RollDownLowerNotInItalian", U'w', "it", kIdle, "", 0},
        CharRow{"RollDownLowerInEnglish", U'w', "en", kIdle, "giu", -1},
        CharRow{"Swap", U'x', "it", kIdle, "x_y", -1},
        CharRow{"SwapUpperIgnored", U'X', "it", kIdle, "", 0},
        CharRow{"PercentOfTotal", U'T', "it", kIdle, "perctot", -1},
        CharRow{"Compact", U'q', "it", kIdle, "piccolo", -1},
        CharRow{"CardHeightWhenOpen", U'Q', "it", kIdle, "", -1, true},
        CharRow{"CardHeightWhenClosed", U'Q', "it", kIdle, "", 0},
        CharRow{"LetterIgnored", U'z', "it", kIdle, "", 0}),
    RowName());

// A key going down on ENT and the key it presses ("" when ENT leaves it alone).
struct CodeRow {
    const char* name;
    int code;
    const char* control;
};

class CodeMapTest : public ::testing::TestWithParam<CodeRow> {};

TEST_P(CodeMapTest, Key) {
    const CodeRow& row = GetParam();
    std::vector<std::string> pressed;
    // Goes through the whole table instead of stopping at the first match, so a code listed twice
    // fails as well.
    for (const CodeKey& k : code_keys()) {
        if (k.code == row.code) pressed.emplace_back(k.control);
    }
    // An empty control stands for an empty list: the code must not occur in the table at all.
    const std::vector<std::string> expected = std::string(row.control).empty()
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{row.control};
    EXPECT_EQ(pressed, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeMapTest,
    ::testing::Values(CodeRow{"Delete", keys::Delete, "clx"}, CodeRow{"F2", keys::F2, "salva"},
                      CodeRow{"F3", keys::F3, "carica"}, CodeRow{"F4", keys::F4, "copia"},
                      CodeRow{"F5", keys::F5, "incolla"},
                      // F1 opens the help before the map is read.
                      CodeRow{"F1", keys::F1, ""}, CodeRow{"Backspace", keys::Backspace, ""},
                      CodeRow{"Enter", keys::Enter, ""}),
    RowName());

TEST_F(MainWindowTest, TypingDrivesTheCalculator) {
    // Adding 12 to an empty stack leaves 12; after Enter, 3 and * make 36.
    type(U"12+");
    main->key({.code = keys::Enter});  // Enter presses ENT, which holds the focus
    type(U"3*");
    EXPECT_DOUBLE_EQ(st().stack_x(), 36);
    // Backspace edits just a number being typed. The finished result 36 stays, while the single
    // digit 5 below is removed and leaves 0.
    main->key({.code = keys::Backspace});
    EXPECT_DOUBLE_EQ(st().stack_x(), 36);
    type(U"5");
    main->key({.code = keys::Backspace});
    EXPECT_DOUBLE_EQ(st().stack_x(), 0);
}

TEST_F(MainWindowTest, LastXByLetterDependsOnLanguage) {
    type(U"2");
    main->key({.code = keys::Enter});
    type(U"3+l");
    // Small l has pressed nothing yet, so X is still the sum 5. After the switch to German the
    // same letter brings back 3, the last operand.
    EXPECT_DOUBLE_EQ(st().stack_x(), 5);
    st().language = Language::German;
    type(U"l");
    EXPECT_DOUBLE_EQ(st().stack_x(), 3);
    // Capital U works in German too. X is 3 before and after, so it is Y that proves the press: it
    // changes from 5 to 3 as the stack moves up.
    type(U"U");
    EXPECT_DOUBLE_EQ(st().stack_x(), 3);
    EXPECT_DOUBLE_EQ(st().stack_y(), 3);
}

TEST_F(MainWindowTest, FunctionKeysGoingDown) {
    type(U"42");
    main->key({.code = keys::F4});
    // The copied text carries a leading space before the digits.
    EXPECT_EQ(platform.clipboard_text(), " 42");
    platform.clipboard_set_text("7");
    // Pasting pushes the number, so the old 42 moves up to Y.
    main->key({.code = keys::F5});
    EXPECT_DOUBLE_EQ(st().stack_x(), 7);
    EXPECT_DOUBLE_EQ(st().stack_y(), 42);
    main->key({.code = keys::Delete});
    EXPECT_DOUBLE_EQ(st().stack_x(), 0);
    main->key({.code = keys::F1});
    EXPECT_EQ(platform.take_help(), (std::vector<std::string>{"vexio.hlp"}));
}

TEST_F(MainWindowTest, TabCannotTakeTheFocusFromEnt) {
    std::vector<std::string> tab_stops;
    for (const Control& c : main->controls()) {
        // Labels and other controls that cannot take the focus are left out, whatever their
        // tab_stop says. With entra as the sole stop, Tab has nowhere else to go and Enter keeps
        // pressing ENT.
        const bool focusable = c.kind == ControlKind::Button || c.kind == ControlKind::TextBox;
        if (focusable && c.tab_stop) tab_stops.push_back(c.name);
    }
    EXPECT_EQ(tab_stops, std::vector<std::string>{"entra"});
}

TEST_F(MainWindowTest, EscapePressesOff) {
    main->key({.code = keys::Escape});
    // Asks the desktop by name, because the window behind main has been closed.
    EXPECT_EQ(s.desktop.loaded("form1"), nullptr);
}

TEST_F(MainWindowTest, CompactSizeToggles) {
    st().sound_mode = SoundMode::OwnFiles;
    // The letter and the click must act alike: each switches the height and makes one key sound,
    // and the focus ends on entra.
    type(U"q");
    EXPECT_EQ(main->height, MainWindow::kCompactHeight);
    main->click("piccolo");
    EXPECT_EQ(main->height, MainWindow::kFullHeight);
    EXPECT_EQ(platform.sounds(), (std::vector<std::string>{"tasto.wav", "tasto.wav"}));
    EXPECT_EQ(main->focus_name(), "entra");
}

TEST_F(MainWindowTest, CompactButtonForwardsItsKeys) {
    main->set_focus("piccolo");
    main->key({.character = U'5'});
    EXPECT_DOUBLE_EQ(st().stack_x(), 5);
    // Set again before each key, so that every one starts on piccolo even if the previous press
    // moved the focus.
    main->set_focus("piccolo");
    main->key({.code = keys::F1});
    EXPECT_EQ(platform.take_help(), (std::vector<std::string>{"vexio.hlp"}));
    main->set_focus("piccolo");
    main->key({.code = keys::Delete});
    EXPECT_DOUBLE_EQ(st().stack_x(), 0);
}

TEST_F(MainWindowTest, AltLetterPressesUnderlinedKeys) {
    type(U"3");
    // Without Alt, d is ignored outside calendar mode. With it, the next digit is taken as the
    // number of decimals, so 4 sets decimals instead of joining the 3 already typed.
    main->key({.character = U'd', .alt = true});
    EXPECT_EQ(st().entry_state, EntryState::DecimalsPending);
    type(U"4");
    EXPECT_EQ(st().decimals, 4);
}

}  // namespace
}  // namespace vexio::main_test
