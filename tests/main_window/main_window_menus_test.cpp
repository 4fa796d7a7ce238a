// The main window's menus and the keys that open the other windows.
#include <filesystem>

#include "core/settings_file.h"

#include "data_dir.h"
#include "main_fixture.h"

namespace vexio::main_test {
namespace {

// A started program whose settings file lives in a directory of its own.
class MenusTest : public MainWindowTest {
  protected:
    // The base fixture is already built when this body runs, so the sounds recorded up to here are
    // thrown away. Own-files mode makes later sounds appear by file name.
    MenusTest() {
        platform.set_data_directory(dir.str());
        st().sound_mode = SoundMode::OwnFiles;
        platform.take_sounds();
    }
    // Reads the file into a fresh state, so a choice that reached the running program but not the
    // disk fails the check.
    CalcState settings() const {
        CalcState read;
        read_settings(dir.path() / kSettingsFileName, read);
        return read;
    }
    // A window can be loaded yet hidden, as the notepad is after its second click, so both
    // conditions are tested.
    bool shown(const char* name) const {
        const Form* f = s.desktop.loaded(name);
        return f && s.desktop.is_shown(*f);
    }

    TempDataDir dir;
};

struct ColourRow {
    const char* name;
    const char* item;
    int number;
    std::uint32_t back;
    std::uint32_t text;
    bool sound;
};

class ColourTest : public MenusTest, public ::testing::WithParamInterface<ColourRow> {};

// One click has to change the colour number, the back of both controls and the text of the date
// label together. For example, ner gives colour 3, a 0x000000 back and 0xC0C000 text. The item
// itself gets no check mark.
TEST_P(ColourTest, ItemPaintsTheKeyPadAndTheDateLabel) {
    const ColourRow& r = GetParam();
    main->menu_click(r.item);
    EXPECT_EQ(st().colour, r.number);
    EXPECT_EQ(main->ctl("Frame1").back, rgb(r.back));
    EXPECT_EQ(main->ctl("calend").back, rgb(r.back));
    EXPECT_EQ(main->ctl("calend").fore, rgb(r.text));
    // The table expects one sound from each scheme except ros, which makes none.
    EXPECT_EQ(platform.sounds().size(), r.sound ? 1u : 0u);
    EXPECT_FALSE(main->menu(r.item).checked);
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, ColourTest,
    ::testing::Values(ColourRow{"Green", "ver", 1, 0x008000, 0xC0FFC0, true},
                      ColourRow{"DarkGreen", "ver1", 2, 0x0E4F0B, 0x00C000, true},
                      ColourRow{"Black", "ner", 3, 0x000000, 0xC0C000, true},
                      ColourRow{"RedIsSilent", "ros", 4, 0xC04000, 0x80FFFF, false},
                      ColourRow{"DarkRed", "ros1", 5, 0x860216, 0x80FFFF, true},
                      ColourRow{"Blue", "blu", 6, 0x000080, 0x80FFFF, true},
                      ColourRow{"DarkBlue", "blu1", 7, 0x12025B, 0x80FFFF, true},
                      ColourRow{"SkyBlue", "azz", 8, 0xACC9FD, 0x000080, true},
                      ColourRow{"Silver", "gri", 9, 0xC0C0C0, 0x404040, true}),
    RowName());

// The mode before the click matters as well as the one after it, because the click may sound under
// either.
struct SoundRow {
    const char* name;
    SoundMode before;
    const char* item;
    SoundMode after;
    std::vector<std::string> sounds;
};

class SoundMenuTest : public MenusTest, public ::testing::WithParamInterface<SoundRow> {};

// Exactly one of the three marks may be set afterwards, and the mode must already be in the
// settings file without an exit.
TEST_P(SoundMenuTest, ItemSetsModeMarksAndRecord) {
    const SoundRow& r = GetParam();
    st().sound_mode = r.before;
    main->menu_click(r.item);
    EXPECT_EQ(st().sound_mode, r.after);
    EXPECT_EQ(platform.sounds(), r.sounds);
    EXPECT_EQ(main->menu("suo1").checked, r.after == SoundMode::OwnFiles);
    EXPECT_EQ(main->menu("suo").checked, r.after == SoundMode::SystemBeep);
    EXPECT_EQ(main->menu("suo2").checked, r.after == SoundMode::None);
    EXPECT_EQ(settings().sound_mode, r.after);
}

// suo1 plays its file even when the program was silent, so it sounds under the new mode. suo is
// silent when coming from None and beeps when the beep was already chosen. suo2 is silent even
// when coming from own files.
INSTANTIATE_TEST_SUITE_P(
    Items, SoundMenuTest,
    ::testing::Values(
        SoundRow{"OwnPlaysItsFile", SoundMode::None, "suo1", SoundMode::OwnFiles, {"tasto.wav"}},
        SoundRow{"SystemFromSilenceIsSilent", SoundMode::None, "suo", SoundMode::SystemBeep, {}},
        SoundRow{"SystemAgainBeeps", SoundMode::SystemBeep, "suo", SoundMode::SystemBeep, {"beep"}},
        SoundRow{"NonePlaysNothing", SoundMode::OwnFiles, "suo2", SoundMode::None, {}}),
    RowName());

// The format also sets the letter in indica and the face of key 10: U and a point for usa, E and a
// comma for eur. Each click writes the file at once, which is why settings() is read after both.
TEST_F(MenusTest, DateFormatItems) {
    main->menu_click("usa");
    EXPECT_TRUE(st().usa_dates);
    EXPECT_EQ(main->ctl("indica").text, "U");
    EXPECT_EQ(main->ctl("Command1", 10).text, ".");
    EXPECT_TRUE(main->menu("usa").checked);
    EXPECT_FALSE(main->menu("eur").checked);
    EXPECT_TRUE(settings().usa_dates);
    // The key still types the decimal point.
    press("1 . 5");
    EXPECT_EQ(display(), "1.5");

    main->menu_click("eur");
    EXPECT_FALSE(st().usa_dates);
    EXPECT_EQ(main->ctl("indica").text, "E");
    EXPECT_EQ(main->ctl("Command1", 10).text, ",");
    EXPECT_TRUE(main->menu("eur").checked);
    EXPECT_FALSE(settings().usa_dates);
}

// The check mark, the slv sign, the state and the settings record move together. The second click
// has to undo all four, or the next start would still look for a snapshot.
TEST_F(MenusTest, SaveOnExitShowsTheMarkAndKeepsTheChoice) {
    main->menu_click("uscita");
    EXPECT_TRUE(main->menu("uscita").checked);
    EXPECT_TRUE(main->ctl("slv").visible);
    EXPECT_TRUE(st().save_on_exit);
    EXPECT_TRUE(settings().save_on_exit);
    main->menu_click("uscita");
    EXPECT_FALSE(main->menu("uscita").checked);
    EXPECT_FALSE(main->ctl("slv").visible);
    EXPECT_FALSE(st().save_on_exit);
    EXPECT_FALSE(settings().save_on_exit);
}

// Three flags have to agree after each click: the menu mark, the state and the window's own
// topmost flag.
TEST_F(MenusTest, AlwaysOnTopToggles) {
    main->menu_click("piano");
    EXPECT_TRUE(main->menu("piano").checked);
    EXPECT_TRUE(st().always_on_top);
    EXPECT_TRUE(main->topmost);
    main->menu_click("piano");
    EXPECT_FALSE(main->menu("piano").checked);
    EXPECT_FALSE(st().always_on_top);
    EXPECT_FALSE(main->topmost);
}

TEST_F(MenusTest, GermanAndBackLeavesNoGermanText) {
    main->menu_click("deu");
    EXPECT_EQ(st().language, Language::German);
    EXPECT_EQ(settings().language, Language::German);
    EXPECT_EQ(main->ctl("decimali").text, "de&z");
    EXPECT_EQ(main->menu("piano").caption, "Immer im Vordergrund");
    EXPECT_TRUE(main->menu("deu").checked);
    EXPECT_FALSE(main->menu("ita").checked);
    // German shares the English help file. The menu item and F1 each ask for it, hence two equal
    // entries.
    main->menu_click("gui");
    main->key({.code = keys::F1});
    EXPECT_EQ(platform.take_help(), (std::vector<std::string>{"vex_en.hlp", "vex_en.hlp"}));

    // Going back has to set each text again, since a control skipped by the Italian switch would
    // go on showing its German caption.
    main->menu_click("ita");
    EXPECT_EQ(main->ctl("decimali").text, "&dec");
    EXPECT_EQ(main->menu("piano").caption, "Sempre in primo piano");
    EXPECT_EQ(main->ctl("last").text, "ULT");
    EXPECT_EQ(main->help_file, "vexio.hlp");
}

TEST_F(MenusTest, MenuTitleAbandonsACalendarRecall) {
    // Sets up by hand a recall that was begun from calendar mode; calendar_return records where to
    // go back to. Opening a menu title has to drop the recall, return to CalendarIdle instead of
    // ScientificIdle, and clear the flag so that it cannot affect a later recall.
    st().entry_state = EntryState::RecallPending;
    st().calendar_return = true;
    main->menu_click("guida");
    EXPECT_EQ(st().entry_state, EntryState::CalendarIdle);
    EXPECT_FALSE(st().calendar_return);
    EXPECT_EQ(platform.sounds(), (std::vector<std::string>{"tasto.wav"}));
}

TEST_F(MenusTest, KeyboardCardFromTheMenuAndQ) {
    main->menu_click("tasti");
    ASSERT_TRUE(shown("Form32"));
    EXPECT_TRUE(main->menu("tasti").checked);
    // Q shortens the card without closing it, so the full height is kept for comparison. A second
    // click on the menu item unloads the window and clears the mark.
    const int whole = s.desktop.loaded("Form32")->height;
    s.desktop.activate(*main);
    type(U"Q");
    EXPECT_LT(s.desktop.loaded("Form32")->height, whole);
    main->menu_click("tasti");
    EXPECT_EQ(s.desktop.loaded("Form32"), nullptr);
    EXPECT_FALSE(main->menu("tasti").checked);
}

TEST_F(MenusTest, AboutBoxIsModal) {
    main->menu_click("info");
    ASSERT_NE(s.desktop.modal(), nullptr);
    EXPECT_EQ(s.desktop.modal()->name(), "Form15");
}

// The keys that open the other windows, by click and by keyboard.
struct OpenerRow {
    const char* name;
    const char* control;
    int key_code;  // 0: no function key
    const char* window;
    bool modal;
};

class OpenerTest : public MenusTest, public ::testing::WithParamInterface<OpenerRow> {};

// Rows with a key code go through the keyboard handler and the rest through a click on the named
// control. Both ways must show the same window with the same first sound.
TEST_P(OpenerTest, KeyOpensItsWindowWithTheKeySound) {
    const OpenerRow& r = GetParam();
    if (r.key_code != 0) {
        main->key({.code = r.key_code});
    } else {
        main->click(r.control);
    }
    ASSERT_TRUE(shown(r.window));
    // Compares both ways: a modeless window must not leave a modal one behind, and a dialog must
    // be modal.
    EXPECT_EQ(s.desktop.modal() != nullptr, r.modal);
    EXPECT_FALSE(platform.sounds().empty());
    // Looks at the first sound alone, so a window may add sounds of its own after the key's.
    EXPECT_EQ(platform.sounds().front(), "tasto.wav");
}

INSTANTIATE_TEST_SUITE_P(Keys, OpenerTest,
                         ::testing::Values(OpenerRow{"Measures", "Misure", 0, "Form28", false},
                                           OpenerRow{"Complex", "complessi", 0, "Form31", false},
                                           OpenerRow{"Triangles", "triangoli", 0, "Form29", false},
                                           OpenerRow{"Notepad", "note", 0, "Form3", false},
                                           OpenerRow{"Save", "salva", 0, "Form6", true},
                                           OpenerRow{"SaveByF2", "salva", keys::F2, "Form6", true},
                                           OpenerRow{"Load", "carica", 0, "Form5", true},
                                           OpenerRow{"LoadByF3", "carica", keys::F3, "Form5",
                                                     true}),
                         RowName());

// The key hides the notepad and does not unload it, which is how the text survives. Showing it
// again must leave the focus on the main window, so that the next keys still reach the calculator.
TEST_F(MenusTest, NoteKeyHidesAndShowsKeepingTheText) {
    main->click("note");
    s.desktop.form("Form3").ctl("Note").text = "conto luce";
    s.desktop.activate(*main);
    main->click("note");
    EXPECT_FALSE(shown("Form3"));
    EXPECT_FALSE(st().notepad_shown);
    main->click("note");
    EXPECT_TRUE(shown("Form3"));
    EXPECT_EQ(s.desktop.loaded("Form3")->ctl("Note").text, "conto luce");
    EXPECT_EQ(s.desktop.active(), main);
}

// Opening the dialog ends the pending store, so that a digit typed later is not taken as a
// register number. The text on the display goes to display_texts[6], the slot the saved display
// comes from.
TEST_F(MenusTest, SaveKeyTakesTheDisplayAndDropsAPendingMemory) {
    press("1 2 3 Mem");
    ASSERT_EQ(st().entry_state, EntryState::StorePending);
    main->click("salva");
    EXPECT_EQ(st().entry_state, EntryState::ScientificIdle);
    EXPECT_EQ(st().display_texts[6], display());
    // Without this the comparison above would also pass with two empty strings.
    EXPECT_FALSE(display().empty());
}

// The main window gives up its topmost flag while the modal dialog is open and takes it back when
// annulla closes it.
TEST_F(MenusTest, SaveDialogLeavesAndRejoinsTheTopmostBand) {
    main->menu_click("piano");
    main->click("salva");
    EXPECT_FALSE(main->topmost);
    s.desktop.modal()->click("annulla");
    EXPECT_TRUE(main->topmost);
}

// Follows the hand-shake between the two windows. Opening gives Open, a write to X from outside
// gives XWritten and redraws the display, and activating the main window sets Open again and hands
// the focus back to the measures window.
TEST_F(MenusTest, MeasuresWindowWritingXIsShownAndKeepsTheFocus) {
    main->click("Misure");
    Form* measures = s.desktop.loaded("Form28");
    ASSERT_NE(measures, nullptr);
    EXPECT_EQ(st().measures_window_state, MeasuresWindowState::Open);
    s.services.write_stack(StackRegister::X, 12);
    EXPECT_EQ(display(), "12.00");  // redrawn at once
    EXPECT_EQ(st().measures_window_state, MeasuresWindowState::XWritten);
    // ENT getting the focus completes the hand-shake.
    s.desktop.activate(*main);
    EXPECT_EQ(st().measures_window_state, MeasuresWindowState::Open);
    EXPECT_EQ(s.desktop.active(), measures);
}

// Three companion windows are open when off is clicked. None of them may keep the program running,
// and the measures state has to return to Closed.
TEST_F(MenusTest, OffClosesTheMeasuresWindowAndTheTriangles) {
    main->click("Misure");
    main->click("triangoli");
    main->click("complessi");
    s.desktop.activate(*main);
    main->click("off");
    EXPECT_TRUE(s.desktop.finished());
    EXPECT_EQ(st().measures_window_state, MeasuresWindowState::Closed);
}

}  // namespace
}  // namespace vexio::main_test
