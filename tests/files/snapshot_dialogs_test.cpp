/*
 * Saves and loads calculator snapshots through Form6 and Form5 and checks what reaches the disk,
 * what comes back into the session state and which error box a refusal shows. The helpers save_as
 * and load_from open a dialog, point it at a directory and press its key; tests then look at the
 * files, at s.state and at the forms still loaded. A refused name or file leaves the dialog open,
 * and a question needs its yes queued on the platform beforehand. The parameterized suites run one
 * body over tables of names, keys, languages and boxes.
 */
#include "files/snapshot_dialogs.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

#include "files/file_dialog.h"
#include "files_fixture.h"
#include "session/state_files.h"

namespace vexio::testing {
namespace {

class SnapshotDialogs : public FilesFixture {
  protected:
    // Opens the save dialog in `where`, types a name and presses "SALVA".
    void save_as(const std::string& name, const fs::path& where) {
        // Opens the dialog anew on each call, so a test that was refused and wants to try again in
        // the same dialog clicks "salva" on the open form instead.
        open_save_dialog(s);
        Form* d = shown("Form6");
        ASSERT_TRUE(d);
        d->user_text("Dir1", -1, where.string());
        d->user_text("Text1", -1, name);
        d->click("salva");
    }

    // Opens the load dialog in `where`, clicks the file and presses "CARICA".
    void load_from(const std::string& file, const fs::path& where) {
        // The directory is set before the pick, because setting it fills the File list that pick
        // searches; an entry that is not listed fails the test there.
        open_load_dialog(s);
        Form* d = shown("Form5");
        ASSERT_TRUE(d);
        d->user_text("Directory", -1, where.string());
        pick(*d, "File", file);
        d->click("carica");
    }
};

TEST_F(SnapshotDialogs, SaveAndLoadBringBackTheStateButNotTheHiddenLevels) {
    // Values that must travel through the file, such as X, Y, a memory and the display texts, are
    // set together with ones that must not: R, S, U, V, the colour and the complex memories.
    s.state.stack_x() = 3, s.state.stack_y() = -1.5, s.state.memory[8] = 42;
    s.state.usa_dates = true, s.state.ca_value = 7;
    s.state.display_texts[1] = "1.5", s.state.display_texts[2] = "03";
    s.state.stack_r() = 9, s.state.stack_s() = 8, s.state.stack_u() = 7, s.state.stack_v() = 6;
    s.state.colour = 2, s.state.complex_memory[1] = {5, 30};
    const CalcState saved = s.state;

    save_as("conto di città", dir);
    EXPECT_FALSE(s.desktop.loaded("Form6")) << "the dialog closes after a save";
    ASSERT_TRUE(fs::exists(dir / "conto di città.95d"));
    EXPECT_TRUE(platform.messages().empty()) << "a new name asks nothing";

    // The session is wiped and the second group gets other values, so each field shows whether it
    // came from the file or stayed. X, for example, must go from its default back to 3, while R
    // must stay at 1 and not return to 9. The language is set again because the wipe also drops
    // the fixture's choice.
    s.state = CalcState{};
    s.state.language = Language::Italian;
    s.state.stack_r() = 1, s.state.stack_s() = 2, s.state.stack_u() = 3, s.state.stack_v() = 4;
    s.state.colour = 5, s.state.complex_memory[1] = {-1, 90};
    const CalcState before_load = s.state;
    load_from("conto di città.95d", dir);

    EXPECT_FALSE(s.desktop.loaded("Form5"));
    // The session's restore_windows callback, which the fixture counts, runs once for the load.
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(s.state.stack_x(), 3);
    EXPECT_EQ(s.state.stack_y(), -1.5);
    EXPECT_EQ(s.state.memory[8], 42);
    EXPECT_TRUE(s.state.usa_dates);
    EXPECT_EQ(s.state.ca_value, 7);
    EXPECT_EQ(s.state.display_texts[1], saved.display_texts[1]);
    EXPECT_EQ(s.state.display_texts[2], saved.display_texts[2]);
    EXPECT_EQ(s.state.stack_r(), before_load.stack_r());
    EXPECT_EQ(s.state.stack_s(), before_load.stack_s());
    EXPECT_EQ(s.state.stack_u(), before_load.stack_u());
    EXPECT_EQ(s.state.stack_v(), before_load.stack_v());
    EXPECT_EQ(s.state.colour, before_load.colour);
    EXPECT_EQ(s.state.complex_memory, before_load.complex_memory);
}

TEST_F(SnapshotDialogs, OverwritingAsksAndNoKeepsTheOldFile) {
    s.state.stack_x() = 1;
    save_as("conto", dir);
    // The bytes are kept so that the refused second save can be shown to have left the file
    // exactly as it was.
    const std::string old_bytes = read_file(dir / "conto.95d");

    s.state.stack_x() = 2;
    save_as("conto", dir);
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_TRUE(platform.messages()[0].question);
    EXPECT_EQ(platform.messages()[0].text, "Il file esiste.\nVuoi sovrascriverlo?");
    EXPECT_EQ(platform.messages()[0].title, "Salva un file") << "the dialog asks, by its title";
    EXPECT_EQ(read_file(dir / "conto.95d"), old_bytes);
    EXPECT_TRUE(shown("Form6")) << "No leaves the dialog open";

    platform.queue_answer(true);
    shown("Form6")->click("salva");
    EXPECT_FALSE(s.desktop.loaded("Form6"));
    // Read back from disk into a blank state, so the 2 is the file's own value and not the
    // session's.
    EXPECT_EQ(load_snapshot(platform.files(), dir / "conto.95d", CalcState{}, SnapshotKind::User)
                  .state.stack_x(),
              2);
}

TEST_F(SnapshotDialogs, ANameTypedAfterClickingAFileGoesIntoThatFilesDirectory) {
    fs::create_directories(dir / "dati");
    write_file(dir / "dati" / "vecchio.95d", "");
    open_save_dialog(s);
    Form& d = *shown("Form6");
    d.user_text("Dir1", -1, (dir / "dati").string());
    pick(d, "File1", "vecchio.95d");
    // Clicking a file puts its name in the text box and its directory, with a closing slash, in
    // the label. Typing then replaces just the name, so "conto" ends up in dati.
    EXPECT_EQ(d.ctl("Text1").text, "vecchio.95d");
    EXPECT_EQ(d.ctl("Label1").text, (dir / "dati").string() + "/");
    d.user_text("Text1", -1, "conto");
    d.click("salva");
    EXPECT_TRUE(fs::exists(dir / "dati" / "conto.95d"));
}

TEST_F(SnapshotDialogs, AnAbsoluteNameIsTakenAsItIs) {
    fs::create_directories(dir / "altrove");
    open_save_dialog(s);
    Form& d = *shown("Form6");
    // A full path is not joined to the directory shown; it still gains the extension, so x becomes
    // x.95d.
    d.user_text("Text1", -1, (dir / "altrove" / "x").string());
    d.click("salva");
    EXPECT_TRUE(fs::exists(dir / "altrove" / "x.95d"));
}

class EmptyName : public SnapshotDialogs, public ::testing::WithParamInterface<const char*> {};

TEST_P(EmptyName, IsRefusedWithForm4AndNothingWritten) {
    save_as(GetParam(), dir);
    Form* box = shown("Form4");
    ASSERT_TRUE(box);
    // The box is modal over a dialog that remains loaded, so closing it has to make Form6 active
    // again, as checked at the end.
    EXPECT_EQ(s.desktop.modal(), box);
    EXPECT_EQ(box->caption, "Errore");
    EXPECT_EQ(box->ctl("Label1").text, "Manca il nome del file!");
    EXPECT_TRUE(box->topmost);
    EXPECT_EQ(platform.sounds().back(), "hai.wav");
    EXPECT_TRUE(fs::is_empty(dir));

    box->click("Command1");
    EXPECT_FALSE(s.desktop.loaded("Form4"));
    EXPECT_EQ(s.desktop.active(), shown("Form6")) << "the dialog stays open and active";
}

// Spaces alone count as no name, and so does a path that ends in a slash with nothing after it.
INSTANTIATE_TEST_SUITE_P(Names, EmptyName, ::testing::Values("", "   ", "dati/"));

TEST_F(SnapshotDialogs, ACorruptFileShowsForm10AndChangesNothing) {
    // A text record whose length does not fit its record.
    std::string bytes(25 * 6, '\0');
    // The file is six records of 25 bytes. Byte 125 opens the sixth, and a text length of 100
    // there cannot fit in 25 bytes.
    bytes[25 * 5] = 100;
    write_file(dir / "rotto.95d", bytes);
    s.state.stack_x() = 12, s.state.entry_text = "12";
    // The whole state is compared with this copy, so a load that filled some fields before finding
    // the bad record would fail.
    const CalcState before = s.state;

    load_from("rotto.95d", dir);
    Form* box = shown("Form10");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->ctl("Label1").text, "Impossibile aprire il File !");
    EXPECT_EQ(s.state, before);
    EXPECT_TRUE(s.desktop.loaded("Form5")) << "the dialog stays open";
    EXPECT_EQ(restores, 0);

    // Empties the list of sounds, so that what is checked next can come only from the key.
    platform.take_sounds();
    box->click("Command1");
    EXPECT_TRUE(platform.sounds().empty()) << "Form10's key is silent";
    shown("Form5")->click("annulla");
    EXPECT_EQ(s.state, before);
    // The count was still 0 after the failed load: the windows are restored when the dialog
    // closes, here by cancel.
    EXPECT_EQ(restores, 1) << "closing the dialog restores the windows whatever happened";
}

TEST_F(SnapshotDialogs, AFileHoldingNaNOrInfinityShowsForm10AndChangesNothing) {
    s.state.stack_x() = 3;
    save_as("conto", dir);
    // Starting from a file the program wrote itself leaves X as the one wrong value.
    std::string bytes = read_file(dir / "conto.95d");
    const double nan = std::nan("");
    // Records are 25 bytes, so the eleventh begins at byte 250 and the double fills bytes 250 to
    // 257. Copying bytes avoids any need for alignment inside the string.
    std::memcpy(bytes.data() + 10 * 25, &nan, sizeof nan);  // X, record 11
    write_file(dir / "conto.95d", bytes);
    s.state.stack_x() = 12;
    const CalcState before = s.state;

    load_from("conto.95d", dir);
    ASSERT_TRUE(shown("Form10"));
    EXPECT_EQ(s.state, before);
    EXPECT_TRUE(s.desktop.loaded("Form5")) << "the dialog stays open";
}

// The lists hide names beginning with ".", so the load dialog could never
// show such a file: the save dialog does not write one.
TEST_F(SnapshotDialogs, ANameTheListsWouldHideIsRefusedWithForm9) {
    // The hidden folder really exists, so ".nascosta/conto" is refused for its name and not for a
    // missing folder.
    fs::create_directories(dir / ".nascosta");
    for (const char* name : {".conto", ".nascosta/conto", "."}) {
        save_as(name, dir);
        Form* box = shown("Form9");
        ASSERT_TRUE(box) << name;
        EXPECT_EQ(box->ctl("Label1").text, "Nome di file errato o mancante!");
        box->click("Command1");
        EXPECT_TRUE(shown("Form6")) << "the dialog stays open for another name";
        shown("Form6")->click("annulla");
    }
    // The walk counts entries at every depth; the one it finds is the .nascosta folder made above.
    EXPECT_EQ(
        std::distance(fs::recursive_directory_iterator(dir), fs::recursive_directory_iterator()), 1)
        << "nothing written";

    // A dot further on in the name is fine, and ".2024" is not taken for an extension: .95d is
    // added after it.
    save_as("conto.2024", dir);
    EXPECT_TRUE(fs::exists(dir / "conto.2024.95d"));
}

TEST_F(SnapshotDialogs, SavingOverAFileKeepsWhatTheFileIs) {
    write_file(dir / "privato.95d", "");
    fs::permissions(dir / "privato.95d", fs::perms::owner_read | fs::perms::owner_write);
    // The link is relative and leads to the existing private file, so saving under the link's name
    // has to write through it: the link stays a link, and the target gets the new contents and
    // keeps its permissions.
    fs::create_symlink("privato.95d", dir / "collegato.95d");
    s.state.stack_x() = 7;
    platform.queue_answer(true);
    save_as("collegato", dir);
    EXPECT_FALSE(s.desktop.loaded("Form6"));
    EXPECT_TRUE(fs::is_symlink(dir / "collegato.95d"));
    EXPECT_EQ(fs::status(dir / "privato.95d").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(load_snapshot(platform.files(), dir / "privato.95d", CalcState{}, SnapshotKind::User)
                  .state.stack_x(),
              7);
}

TEST_F(SnapshotDialogs, AReadOnlyFileIsRefusedWithForm10AndKept) {
    write_file(dir / "archivio.95d", "vecchio");
    fs::permissions(dir / "archivio.95d",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // With a yes queued, the overwrite question cannot be what stops the save; the missing write
    // permission is.
    platform.queue_answer(true);
    save_as("archivio", dir);
    ASSERT_TRUE(shown("Form10"));
    EXPECT_TRUE(s.desktop.loaded("Form6")) << "the dialog stays open";
    EXPECT_EQ(read_file(dir / "archivio.95d"), "vecchio");
}

TEST_F(SnapshotDialogs, LoadingWithoutAFileClickedShowsForm9) {
    open_load_dialog(s);
    shown("Form5")->click("carica");
    Form* box = shown("Form9");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->ctl("Label1").text, "Nome di file errato o mancante!");
    // Drops the sounds made so far, so the comparison below sees the key's sound alone.
    platform.take_sounds();
    box->click("Command1");
    EXPECT_EQ(platform.sounds(), std::vector<std::string>{"tasto.wav"});
}

TEST_F(SnapshotDialogs, ListsShowTheCurrentDirectoryFilteredByThePattern) {
    fs::create_directories(dir / "sub");
    // Written out of order and with one foreign extension, so that both the sorting and the filter
    // show in the list.
    for (const char* f : {"b.95d", "a.95d", "c.txt"})
        write_file(dir / f, "");
    open_load_dialog(s);
    Form& d = *shown("Form5");
    EXPECT_EQ(d.ctl("Directory").text, dir.string());
    EXPECT_EQ(d.ctl("Directory").items, (std::vector<std::string>{"..", "sub"}));
    EXPECT_EQ(d.ctl("File").items, (std::vector<std::string>{"a.95d", "b.95d"}));

    // Picking an entry only selects it; the double click opens it, and the file list follows to
    // the new directory. Going back through ".." brings the two .95d files back.
    pick(d, "Directory", "sub");
    d.dbl_click("Directory");
    EXPECT_EQ(d.ctl("File").text, (dir / "sub").string());
    EXPECT_TRUE(d.ctl("File").items.empty());
    pick(d, "Directory", "..");
    d.dbl_click("Directory");
    EXPECT_EQ(d.ctl("File").items.size(), 2u);
}

TEST_F(SnapshotDialogs, AnUnreadableDriveKeepsTheListsAndAsksForADiskette) {
    open_load_dialog(s);
    Form& d = *shown("Form5");
    // A copy, not a reference: the control may change when the drive does, and the old path and
    // entries are needed for comparison.
    const Control lists_before = d.ctl("File");
    const std::string drive_before = d.ctl("Drive").text;
    d.user_text("Drive", -1, (dir / "no-such-drive").string());
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].text, "Inserire dischetto nel floppy");
    EXPECT_EQ(platform.messages()[0].title, "Carica un file");
    // A drive that cannot be read is put back to the one before, so the three controls keep
    // agreeing with each other.
    EXPECT_EQ(d.ctl("Drive").text, drive_before);
    EXPECT_EQ(d.ctl("File").text, lists_before.text);
    EXPECT_EQ(d.ctl("File").items, lists_before.items);
}

// The keyboard does in the lists what the mouse does: Enter on an entry acts as its double
// click, Escape cancels, wherever the focus is.
struct ListKeyCase {
    const char* name;
    const char* dialog;
    const char* list;
    // An empty string means that no entry is picked before the key is pressed.
    const char* entry;
    int key;
    const char* outcome;  // "saved", "loaded", "opened" (the directory shown), "closed"
};

// GoogleTest finds this by the argument's namespace and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const ListKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class ListKeys : public SnapshotDialogs, public ::testing::WithParamInterface<ListKeyCase> {};

TEST_P(ListKeys, ActAsTheMouseDoes) {
    const ListKeyCase& c = GetParam();
    fs::create_directories(dir / "sub");
    // The file holds 5 and the session then moves to 7, so two numbers tell the outcomes apart: a
    // save turns the file's value into 7, a load turns the session's into 5, and otherwise both
    // stay as they were.
    s.state.stack_x() = 5;
    save_as("conto", dir);
    // Used up by the saving case, which overwrites conto.95d; the other cases ask nothing.
    platform.queue_answer(true);
    s.state.stack_x() = 7;
    const bool saving = std::string(c.dialog) == "Form6";
    if (saving) {
        open_save_dialog(s);
    } else {
        open_load_dialog(s);
    }
    Form& d = *shown(c.dialog);
    d.user_text(saving ? "Dir1" : "Directory", -1, dir.string());
    if (*c.entry) pick(d, c.list, c.entry);
    d.set_focus(c.list);
    d.key({.code = c.key});

    const std::string outcome = c.outcome;
    // Opening a directory is the one outcome that leaves the dialog loaded.
    EXPECT_EQ(s.desktop.loaded(c.dialog) == nullptr, outcome != "opened");
    EXPECT_FALSE(shown("Form4")) << "no error box";
    EXPECT_FALSE(shown("Form9")) << "no error box";
    const double saved_x =
        load_snapshot(platform.files(), dir / "conto.95d", CalcState{}, SnapshotKind::User)
            .state.stack_x();
    EXPECT_EQ(saved_x, outcome == "saved" ? 7 : 5);
    EXPECT_EQ(s.state.stack_x(), outcome == "loaded" ? 5 : 7);
    // The form is looked at again only here, because with the other outcomes it has been unloaded
    // and d no longer refers to a live form.
    if (outcome == "opened") {
        EXPECT_EQ(d.ctl(c.list).text, (dir / "sub").string());
    }
}

// The first field becomes part of the test's name, so it may hold only letters, digits and
// underscores and must differ from row to row.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ListKeys,
    ::testing::Values(ListKeyCase{"enter_on_a_file_loads_it", "Form5", "File", "conto.95d",
                                  keys::Enter, "loaded"},
                      ListKeyCase{"enter_on_a_file_saves_under_its_name", "Form6", "File1",
                                  "conto.95d", keys::Enter, "saved"},
                      ListKeyCase{"enter_on_a_directory_opens_it_to_load", "Form5", "Directory",
                                  "sub", keys::Enter, "opened"},
                      ListKeyCase{"enter_on_a_directory_opens_it_to_save", "Form6", "Dir1", "sub",
                                  keys::Enter, "opened"},
                      ListKeyCase{"escape_in_the_file_list_cancels_loading", "Form5", "File",
                                  "conto.95d", keys::Escape, "closed"},
                      ListKeyCase{"escape_in_the_file_list_cancels_saving", "Form6", "File1",
                                  "conto.95d", keys::Escape, "closed"},
                      ListKeyCase{"escape_in_the_directory_list_cancels", "Form5", "Directory", "",
                                  keys::Escape, "closed"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SnapshotDialogs, TheMainWindowLeavesTheTopmostBandWhileADialogIsOpen) {
    s.state.always_on_top = true;
    // Set by hand, as the fixture showed the main window before the setting was turned on.
    main->topmost = true;
    open_save_dialog(s);
    EXPECT_FALSE(main->topmost);
    shown("Form6")->click("annulla");
    EXPECT_TRUE(main->topmost);
}

TEST_F(SnapshotDialogs, AfterLoadingTheTopmostBandFollowsTheFile) {
    // The file records the setting as off. The session, the window and the menu mark are then all
    // turned on, so the load has to change each of them.
    s.state.always_on_top = false;
    save_as("piatto", dir);
    s.state.always_on_top = true;
    main->topmost = true;
    main->menu("piano").checked = true;

    load_from("piatto.95d", dir);
    EXPECT_FALSE(s.state.always_on_top);
    EXPECT_FALSE(main->topmost);
    EXPECT_FALSE(main->menu("piano").checked);
}

struct CaptionCase {
    const char* language;
    const char* save_title;
    const char* save_key;
    const char* load_title;
    const char* cancel;
};

class DialogCaptions : public SnapshotDialogs, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(DialogCaptions, FollowTheLanguage) {
    const CaptionCase& c = GetParam();
    // The language is set before the dialogs are opened, since their captions are checked as they
    // stand on opening.
    s.state.language = language_of(c.language);
    open_save_dialog(s);
    Form& save = *shown("Form6");
    EXPECT_EQ(save.caption, c.save_title);
    EXPECT_EQ(save.ctl("salva").text, c.save_key);
    EXPECT_EQ(save.ctl("annulla").text, c.cancel);
    save.click("annulla");
    open_load_dialog(s);
    EXPECT_EQ(shown("Form5")->caption, c.load_title);
}

// German has no captions of its own in these two dialogs and shows the English ones, unlike some
// of the error boxes below.
INSTANTIATE_TEST_SUITE_P(Languages, DialogCaptions,
                         ::testing::Values(CaptionCase{"it", "Salva un file", "SALVA",
                                                       "Carica un file", "ANNULLA"},
                                           CaptionCase{"en", "Save", "SAVE", "Load", "CANCEL"},
                                           CaptionCase{"de", "Save", "SAVE", "Load", "CANCEL"}),
                         [](const auto& row) { return std::string(row.param.language); });

struct BoxCase {
    const char* language;
    const char* box;
    const char* line;
};

class ErrorBoxTexts : public SnapshotDialogs, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ErrorBoxTexts, Table) {
    s.state.language = language_of(GetParam().language);
    // Asking the desktop for the form is enough to load it with its texts; it need not be shown.
    Form& box = s.desktop.form(GetParam().box);
    EXPECT_EQ(box.ctl("Label1").text, GetParam().line);
    EXPECT_EQ(box.ctl("Command1").text, "O.K.");
}

// Form10 has the same Italian line in the three languages. Tests are named after language and box,
// as in "it_Form4", so a pair may appear only once.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorBoxTexts,
    ::testing::Values(BoxCase{"it", "Form4", "Manca il nome del file!"},
                      BoxCase{"en", "Form4", "File name missing!"},
                      BoxCase{"de", "Form4", "Es fehlt der Filename!"},
                      BoxCase{"it", "Form9", "Nome di file errato o mancante!"},
                      BoxCase{"en", "Form9", "File's name wrong or missing!"},
                      BoxCase{"de", "Form9", "Der Filename ist falsch or es fehlt!"},
                      BoxCase{"it", "Form10", "Impossibile aprire il File !"},
                      BoxCase{"en", "Form10", "Impossibile aprire il File !"},
                      BoxCase{"de", "Form10", "Impossibile aprire il File !"}),
    [](const auto& row) { return std::string(row.param.language) + "_" + row.param.box; });

// The key of a box closes it, with the key sound but for Form10's, which is silent.
TEST_F(SnapshotDialogs, AnErrorBoxsKeyClosesItWithItsSound) {
    // The first pair is spelled out to fix the element type, which the braced entries after it
    // then take.
    for (const auto& [box, sounds] :
         {std::pair{"Form4", true}, {"Form9", true}, {"Form10", false}}) {
        Form& f = s.desktop.form(box);
        // Loading a box may itself make a sound, so the list is emptied before the key is pressed.
        platform.take_sounds();
        f.click("Command1");
        EXPECT_EQ(!platform.sounds().empty(), sounds) << box;
        EXPECT_FALSE(s.desktop.loaded(box)) << box;
    }
}

TEST_F(SnapshotDialogs, FileErrorSoundFollowsTheSoundMode) {
    // Must come before the form is loaded, because loading is the moment when the error sound
    // would play.
    s.state.sound_mode = SoundMode::None;
    s.desktop.form("Form10");
    EXPECT_TRUE(platform.sounds().empty());
}

}  // namespace
}  // namespace vexio::testing
