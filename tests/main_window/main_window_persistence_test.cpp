// Settings and the exit snapshot across runs of the program, through the real
// files in a data directory of the test's own.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "core/record_image.h"
#include "core/settings_file.h"
#include "core/snapshot_file.h"

#include "data_dir.h"
#include "main_fixture.h"

namespace vexio::main_test {
namespace {

namespace fs = std::filesystem;

// One run of the program on the shared data directory.
struct Program {
    // The windows are registered before start_up, which needs them to open the main one. main is a
    // plain pointer taken from the desktop, null if form1 did not load, and the tests do not use
    // it after OFF.
    explicit Program(const std::string& dir) : platform(dir) {
        register_windows(s);
        started = start_up(s);
        main = dynamic_cast<MainWindow*>(s.desktop.loaded("form1"));
    }
    // Each word names a key, which control_of turns into a control name and index. OFF closes the
    // window being clicked, so it has to be the last word of a sequence.
    void press(const std::string& sequence) {
        std::istringstream words(sequence);
        for (std::string w; words >> w;) {
            const auto [name, index] = control_of(w);
            main->click(name, index);
        }
    }
    bool shown(const char* name) const {
        const Form* f = s.desktop.loaded(name);
        return f && s.desktop.is_shown(*f);
    }

    FakePlatform platform;
    // Built on platform and therefore declared after it: members are built in this order and
    // destroyed in reverse.
    Session s{platform};
    bool started = false;
    MainWindow* main = nullptr;
};

class PersistenceTest : public ::testing::Test {
  protected:
    // Each call is a new run on the same directory, so just the files carry anything over. The
    // tests put a first run in a block of its own to end it before the next one starts.
    std::unique_ptr<Program> start() { return std::make_unique<Program>(dir.str()); }
    fs::path snapshot() const { return dir.path() / kExitSnapshotName; }
    // Replaces one record and leaves the others, so calls with different records add up. The
    // assertion returns from this helper alone; the calling test goes on.
    void write_settings(SettingsRecord record, const CalcState& values) {
        ASSERT_TRUE(write_setting(dir.path() / kSettingsFileName, record, values));
    }
    // Prepares the settings for tests that plant a snapshot, because start-up reads one only when
    // this switch is on.
    void save_on_exit_set() {
        CalcState on;
        on.save_on_exit = true;
        write_settings(SettingsRecord::SaveOnExit, on);
    }

    TempDataDir dir;
};

TEST_F(PersistenceTest, ExitSnapshotBringsTheWorkBack) {
    {
        auto run = start();
        run->main->menu_click("uscita");
        // 42 goes to register 7, which is memory[8]. Then 1 ENT 2.5 leaves Y at 1 and X at 2.5,
        // and dec 3 shows it as 2.500.
        run->press("4 2 Mem 7 1 ENT 2 . 5 dec 3");
        ASSERT_EQ(run->main->ctl("visualizzatore").text, "2.500");
        run->press("OFF");
        EXPECT_TRUE(run->s.desktop.finished());
    }
    // The file's layout as other programs know it.
    std::ifstream in(snapshot(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const RecordImage image(kSnapshotRecordSize, bytes);
    EXPECT_EQ(image.get_int16(35), 3);
    EXPECT_EQ(image.get_double(11), 2.5);
    // Records are 25 bytes long and numbered from 1, so record 35 starts at 34 * 25 = 850. The
    // value 3 is stored low byte first, and the explicit length 2 keeps the zero byte in the
    // string.
    EXPECT_EQ(bytes.substr(850, 2), std::string("\x03\x00", 2));

    auto run = start();
    ASSERT_TRUE(run->started);
    EXPECT_EQ(run->s.state.stack_x(), 2.5);
    EXPECT_EQ(run->s.state.stack_y(), 1);
    EXPECT_EQ(run->s.state.memory[8], 42);
    // The number of decimals starts at 2 again although the file holds 3. The display still reads
    // 2.500 because it shows the saved text and is not formatted anew.
    EXPECT_EQ(run->s.state.decimals, 2);
    EXPECT_EQ(run->main->ctl("visualizzatore").text, "2.500");
    EXPECT_TRUE(run->main->ctl("slv").visible);
    EXPECT_TRUE(run->main->menu("uscita").checked);
    EXPECT_EQ(run->s.state.entry_state, EntryState::ScientificIdle);
}

// A snapshot with X at 99 is planted while the switch is off. The run must start with X at 0, and
// its exit must leave the 99 in the file although X was 5 by then. With the file removed, an exit
// must not create one either.
TEST_F(PersistenceTest, WithoutSaveOnExitNoSnapshotIsReadOrWritten) {
    CalcState old;
    old.stack_x() = 99;
    ASSERT_TRUE(save_snapshot(snapshot(), old, SnapshotKind::AtExit));
    {
        auto run = start();
        EXPECT_EQ(run->s.state.stack_x(), 0);
        EXPECT_EQ(run->main->ctl("visualizzatore").text, "");
        run->press("5 ENT OFF");
    }
    EXPECT_EQ(load_snapshot(snapshot(), {}, SnapshotKind::AtExit).state.stack_x(), 99);
    fs::remove(snapshot());
    // The temporary program is destroyed at the end of this statement, so the run is over before
    // the file is looked for.
    start()->press("5 OFF");
    EXPECT_FALSE(fs::exists(snapshot()));
}

// The colour has a record in the settings file and comes back by itself. Always on top returns
// only with a snapshot, and this run leaves save on exit off.
TEST_F(PersistenceTest, ColourSurvivesARestartButAlwaysOnTopDoesNot) {
    {
        auto run = start();
        run->main->menu_click("ner");
        run->main->menu_click("piano");
        ASSERT_TRUE(run->main->topmost);
        run->press("OFF");
    }
    auto run = start();
    EXPECT_EQ(run->s.state.colour, 3);
    EXPECT_EQ(run->main->ctl("Frame1").back, rgb(0x000000));
    EXPECT_EQ(run->main->ctl("calend").fore, rgb(0xC0C000));
    EXPECT_FALSE(run->s.state.always_on_top);
    EXPECT_FALSE(run->main->menu("piano").checked);
    EXPECT_FALSE(run->main->topmost);
}

TEST_F(PersistenceTest, AlwaysOnTopComesBackThroughTheSnapshot) {
    {
        auto run = start();
        // The one difference from the test before: with save on exit chosen, OFF writes the
        // snapshot that carries the always-on-top state.
        run->main->menu_click("uscita");
        run->main->menu_click("piano");
        run->press("OFF");
    }
    auto run = start();
    EXPECT_TRUE(run->s.state.always_on_top);
    EXPECT_TRUE(run->main->menu("piano").checked);
    EXPECT_TRUE(run->main->topmost);
}

// Save on exit stays off here, so the date format, language and sound mode can come back through
// the settings file alone.
TEST_F(PersistenceTest, SettingsChosenInTheMenusComeBack) {
    {
        auto run = start();
        run->main->menu_click("usa");
        run->main->menu_click("eng");
        run->main->menu_click("suo");
        run->press("OFF");
    }
    auto run = start();
    EXPECT_EQ(run->s.state.language, Language::English);
    EXPECT_EQ(run->main->ctl("salva").text, "save");
    EXPECT_EQ(run->main->help_file, "vex_en.hlp");
    EXPECT_EQ(run->main->ctl("indica").text, "U");
    EXPECT_EQ(run->main->ctl("Command1", 10).text, ".");
    EXPECT_TRUE(run->main->menu("suo").checked);
    EXPECT_FALSE(run->main->menu("suo2").checked);
    EXPECT_EQ(run->s.state.sound_mode, SoundMode::SystemBeep);
}

// A language the program does not speak, left in the settings file, reads as Italian.
class UnknownLanguageTest : public PersistenceTest,
                            public ::testing::WithParamInterface<std::string> {};

TEST_P(UnknownLanguageTest, StartsInItalian) {
    RecordImage foreign(kSettingsRecordSize);
    foreign.put_text(static_cast<int>(SettingsRecord::Language), GetParam());
    // The temporary stream closes at the end of the statement, so the record is on disk before the
    // program starts.
    std::ofstream(dir.path() / kSettingsFileName, std::ios::binary) << foreign.bytes();
    auto run = start();
    EXPECT_EQ(run->s.state.language, Language::Italian);
    EXPECT_TRUE(run->main->menu("ita").checked);
    EXPECT_FALSE(run->main->menu("deu").checked);
    EXPECT_FALSE(run->main->menu("eng").checked);
    EXPECT_EQ(run->main->ctl("carica").text, "apri");
    run->main->menu_click("gui");
    EXPECT_EQ(run->platform.take_help(), std::vector<std::string>{"vexio.hlp"});
}

// Codes are matched exactly: a different case or a trailing space is enough to make one unknown.
// "deu" is the name of a menu item, not a language code.
INSTANTIATE_TEST_SUITE_P(Settings, UnknownLanguageTest,
                         ::testing::Values("fr", "IT", "En", "it ", "deu"), [](const auto& row) {
                             std::string name;
                             // Test names may hold letters, digits and underscores, so "it "
                             // becomes it_. The cast is needed because isalnum is undefined for
                             // negative char values.
                             for (char c : row.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Every start is in degrees, whatever unit the snapshot left: the unit shown is
// the unit computed, and one press of the unit key switches to radians.
struct RestartUnitRow {
    const char* name;
    bool calendar;  // the snapshot was taken in calendar mode
};

class RestartUnitTest : public PersistenceTest,
                        public ::testing::WithParamInterface<RestartUnitRow> {};

TEST_P(RestartUnitTest, IsDegreesAsShown) {
    constexpr double degree = 3.14159265358979323846 / 180;
    {
        auto run = start();
        // In the normal layout valore_futuro is the unit key and finest_data switches calendar
        // mode. The first run therefore exits in radians, in one of the two modes, to give the
        // restart something to reset.
        run->main->menu_click("uscita");
        run->main->click("valore_futuro");
        ASSERT_TRUE(run->s.state.radians);
        if (GetParam().calendar) run->main->click("finest_data");
        run->press("OFF");
    }
    auto run = start();
    if (GetParam().calendar) {
        ASSERT_TRUE(run->s.state.calendar_mode);
        // Calendar mode has to be left first, since the unit key is checked in the normal layout.
        run->main->click("finest_data");
    }
    EXPECT_FALSE(run->s.state.radians);
    EXPECT_DOUBLE_EQ(run->s.state.angle_factor, degree);
    // The key's face names the unit a press would switch to: rad while in degrees, the degree sign
    // while in radians.
    EXPECT_EQ(run->main->ctl("valore_futuro").text, "rad");
    run->press("9 0");
    run->main->click("numero_periodi");
    // The key takes the sine of X. 90 gives 1 in degrees but about 0.894 in radians, so this
    // proves the unit used in the computation and not just the one shown.
    EXPECT_DOUBLE_EQ(run->s.state.stack_x(), 1);
    run->main->click("valore_futuro");
    EXPECT_TRUE(run->s.state.radians);
    EXPECT_EQ(run->s.state.angle_factor, 1);
    EXPECT_EQ(run->main->ctl("valore_futuro").text, "°");
}

INSTANTIATE_TEST_SUITE_P(Snapshot, RestartUnitTest,
                         ::testing::Values(RestartUnitRow{"NormalLayout", false},
                                           RestartUnitRow{"CalendarMode", true}),
                         RowName());

TEST_F(PersistenceTest, RestoredStateTakesItsFactorFromRadians) {
    auto run = start();
    // A state read in calendar mode, its factor disagreeing with its unit.
    CalcState& st = run->s.state;
    st.radians = true;
    st.angle_factor = 3.14159265358979323846 / 180;
    st.calendar_mode = true;
    st.scientific_layout = false;
    st.entry_state = EntryState::CalendarIdle;
    // The factor has to be derived again from radians, which gives 1, and the stale pi / 180
    // dropped. Otherwise the key would show one unit while the functions computed in the other.
    run->main->restore_windows();
    EXPECT_EQ(st.angle_factor, 1);
    run->main->click("finest_data");
    EXPECT_EQ(run->main->ctl("valore_futuro").text, "°");
    EXPECT_TRUE(st.radians);
}

// Message box buttons and text box menus are the desktop's: they follow the program's language
// from the start and through every switch.
TEST_F(PersistenceTest, TheDesktopsOwnTextsSpeakTheChosenLanguage) {
    {
        auto run = start();
        EXPECT_EQ(run->platform.language(), "it");
        run->main->menu_click("deu");
        EXPECT_EQ(run->platform.language(), "de");
        run->press("OFF");
    }
    // No snapshot was asked for, so the German choice can come only from the settings file.
    EXPECT_EQ(start()->platform.language(), "de");
}

TEST_F(PersistenceTest, UnreadableSnapshotStartsCleanAndKeepsTheFile) {
    save_on_exit_set();
    CalcState colour;
    colour.colour = 6;
    write_settings(SettingsRecord::Colour, colour);
    // A text record whose length cannot fit its record.
    std::string bytes(25 * 40, '\0');
    // Record 6 starts at byte 125. A length of 100 cannot fit in 25 bytes, so the whole file has
    // to be refused.
    bytes[25 * 5] = 100;
    // X is record 11, starting at byte 250. A load that gave up halfway could leave about 4.9e-324
    // there, which the exact comparison with 0 below would catch.
    bytes[25 * 10] = 1;  // would be part of X
    {
        // The block closes the stream, so the bytes are on disk before start-up reads them.
        std::ofstream out(snapshot(), std::ios::binary);
        out << bytes;
    }
    auto run = start();
    ASSERT_TRUE(run->started);
    EXPECT_EQ(run->s.state.stack_x(), 0);
    // The settings file is read on its own, so the colour and the save switch survive although the
    // snapshot is refused.
    EXPECT_EQ(run->s.state.colour, 6);
    EXPECT_TRUE(run->s.state.save_on_exit);
    EXPECT_EQ(run->s.state.decimals, 2);
    EXPECT_TRUE(run->shown("form1"));
    // One error box over the main window, and nothing else said.
    Form* box = run->s.desktop.modal();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "Form10");
    EXPECT_TRUE(run->platform.messages().empty());
    // The damaged file is moved to a .bad name with its bytes unchanged. That frees the usual
    // name, so the next exit can write there without destroying the old data.
    EXPECT_FALSE(fs::exists(snapshot()));
    std::ifstream kept(dir.path() / "vexio.95d.bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bytes);

    box->click("Command1");
    EXPECT_EQ(run->s.desktop.modal(), nullptr);
    EXPECT_EQ(run->s.desktop.active(), run->main);
    // The next exit writes a good snapshot again.
    run->press("8 OFF");
    EXPECT_EQ(load_snapshot(snapshot(), {}, SnapshotKind::AtExit).status, SnapshotStatus::Ok);
}

// The calculator never holds them, so a file that does is damaged.
TEST_F(PersistenceTest, SnapshotHoldingNaNOrInfinityStartsCleanAndKeepsTheFile) {
    save_on_exit_set();
    CalcState saved;
    saved.stack_x() = std::nan("");
    saved.memory[8] = -std::numeric_limits<double>::infinity();  // register 7
    // Saving accepts these values, so the file is well formed and the refusal has to come from a
    // check of the numbers on loading.
    ASSERT_TRUE(save_snapshot(snapshot(), saved, SnapshotKind::AtExit));
    std::ifstream in(snapshot(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    // Closed before the start that moves this file aside, because some systems refuse to rename an
    // open file.
    in.close();

    auto run = start();
    ASSERT_TRUE(run->started);
    EXPECT_EQ(run->s.state.stack_x(), 0);
    EXPECT_EQ(run->s.state.memory[8], 0);
    ASSERT_NE(run->s.desktop.modal(), nullptr);
    EXPECT_EQ(run->s.desktop.modal()->name(), "Form10");
    std::ifstream kept(dir.path() / "vexio.95d.bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bytes);
}

TEST_F(PersistenceTest, ALinkedSnapshotIsWrittenThroughItsLink) {
    save_on_exit_set();
    fs::create_directories(dir.path() / "altrove");
    ASSERT_TRUE(save_snapshot(dir.path() / "altrove" / "mio.95d", {}, SnapshotKind::AtExit));
    fs::create_symlink(dir.path() / "altrove" / "mio.95d", snapshot());
    start()->press("4 2 OFF");
    // Replacing the file by renaming a new one over it would turn the link into a plain file and
    // leave the target with its old contents. The 42 has to be in the target, and a restart has to
    // find it through the link.
    EXPECT_TRUE(fs::is_symlink(snapshot()));
    const auto read = load_snapshot(dir.path() / "altrove" / "mio.95d", {}, SnapshotKind::AtExit);
    EXPECT_EQ(read.state.stack_x(), 42);
    EXPECT_EQ(start()->s.state.stack_x(), 42);
}

TEST_F(PersistenceTest, SnapshotThatCannotBeWrittenShowsTheBoxAndTheProgramCloses) {
    save_on_exit_set();
    auto run = start();
    // Made after start-up, which therefore finds no snapshot to read. A directory under that name
    // makes the write at exit fail.
    fs::create_directory(snapshot());  // in the way of the file
    run->press("5 OFF");
    EXPECT_EQ(run->s.desktop.loaded("form1"), nullptr);
    Form* box = run->s.desktop.modal();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "Form10");
    box->click("Command1");
    // The main window is already gone by now; closing the error box is what lets the program
    // finish.
    EXPECT_TRUE(run->s.desktop.finished());
    // The colour was written all the same.
    EXPECT_TRUE(fs::exists(dir.path() / kSettingsFileName));
}

TEST_F(PersistenceTest, CompanionWindowsComeBackAtTheirPlaces) {
    save_on_exit_set();
    CalcState saved;
    saved.registers_shown = true;
    saved.memories_shown = true;
    saved.notepad_shown = true;
    saved.scientific_layout = true;
    // Slot 6 holds the text of the main display, which is shown again as it was saved.
    saved.display_texts[6] = "12.00";
    ASSERT_TRUE(save_snapshot(snapshot(), saved, SnapshotKind::AtExit));
    auto run = start();
    struct Place {
        const char* name;
        int left, top;
    };
    // The three windows share the left edge 4470 and differ in their tops: 290, 2390 and 3410.
    for (const Place& p :
         {Place{"Form2", 10 + 4460, 10 + 280}, Place{"Form18", 10 + 4460, 10 + 2380},
          Place{"Form3", 10 + 4460, 10 + 3400}}) {
        ASSERT_TRUE(run->shown(p.name)) << p.name;
        const Form* f = run->s.desktop.loaded(p.name);
        EXPECT_EQ(f->left, p.left) << p.name;
        EXPECT_EQ(f->top, p.top) << p.name;
    }
    // Showing three more windows must not take the focus from the calculator.
    EXPECT_EQ(run->s.desktop.active(), run->main);
    EXPECT_EQ(run->main->ctl("visualizzatore").text, "12.00");
}

TEST_F(PersistenceTest, CalendarSnapshotComesBackInCalendarMode) {
    save_on_exit_set();
    CalcState saved;
    saved.calendar_mode = true;
    saved.entry_state = EntryState::CalendarIdle;
    ASSERT_TRUE(save_snapshot(snapshot(), saved, SnapshotKind::AtExit));
    auto run = start();
    EXPECT_TRUE(run->s.state.calendar_mode);
    EXPECT_EQ(run->s.state.entry_state, EntryState::CalendarIdle);
    EXPECT_FALSE(run->s.state.scientific_layout);
}

TEST_F(PersistenceTest, CancelledLoadDialogRestoresTheWindowsFromTheState) {
    auto run = start();
    // Sets the flag without opening the window. Cancelling the dialog rebuilds the windows from
    // the state, so Form2 has to appear and the entry state has to become ScientificIdle.
    run->s.state.registers_shown = true;
    run->s.state.entry_state = EntryState::Plain;
    run->main->click("carica");
    Form* dialog = run->s.desktop.modal();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->name(), "Form5");
    dialog->click("annulla");
    EXPECT_TRUE(run->shown("Form2"));
    EXPECT_EQ(run->s.state.entry_state, EntryState::ScientificIdle);
    EXPECT_EQ(run->s.desktop.active(), run->main);
}

TEST_F(PersistenceTest, UserSnapshotRoundTripThroughTheKeys) {
    auto run = start();
    // Leaves X and Y at 1.5 and Z at 3, with four decimals. R is set by hand to 9 to tell whether
    // loading brings it back.
    run->press("3 ENT 1 . 5 ENT dec 4");
    run->s.state.stack_r() = 9;
    run->main->click("salva");
    Form* save = run->s.desktop.modal();
    ASSERT_NE(save, nullptr);
    save->user_text("Dir1", -1, dir.str());
    save->user_text("Text1", -1, "conto");
    save->click("salva");
    ASSERT_TRUE(fs::exists(dir.path() / "conto.95d"));
    EXPECT_EQ(run->s.desktop.modal(), nullptr);

    // Changes the visible stack and R, so that values left over from before cannot pass for loaded
    // ones.
    run->press("Can 7 ENT");
    run->s.state.stack_r() = 1;
    run->main->key({.code = keys::F3});
    Form* load = run->s.desktop.modal();
    ASSERT_NE(load, nullptr);
    load->user_text("Directory", -1, dir.str());
    const auto& files = load->ctl("File").items;
    const auto at = std::find(files.begin(), files.end(), "conto.95d");
    ASSERT_NE(at, files.end());
    // The list is picked by position, so the index is worked out from the items the dialog shows
    // after the directory was set.
    load->pick("File", -1, static_cast<int>(at - files.begin()));
    load->click("carica");

    EXPECT_EQ(run->s.desktop.modal(), nullptr);
    EXPECT_EQ(run->s.state.stack_x(), 1.5);
    EXPECT_EQ(run->s.state.stack_y(), 1.5);
    EXPECT_EQ(run->s.state.stack_z(), 3);
    // Unlike the start-up after an exit snapshot, loading a user's file does bring the decimals
    // back.
    EXPECT_EQ(run->s.state.decimals, 4);
    EXPECT_EQ(run->s.state.stack_r(), 1);  // the hidden levels stay
    EXPECT_EQ(run->main->ctl("visualizzatore").text, "1.5000");
    EXPECT_EQ(run->s.state.entry_state, EntryState::ScientificIdle);
    EXPECT_EQ(run->s.desktop.active(), run->main);
}

}  // namespace
}  // namespace vexio::main_test
