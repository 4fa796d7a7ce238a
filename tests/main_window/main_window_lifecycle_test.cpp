/*
 * Covers the life of the main window: the state after start-up, the designed layout, loading with
 * other settings, a failed start, and closing. Most tests use the fixture's running window; those
 * that need other start conditions build their own platform and session. The shutdown tests open
 * extra windows that log their unloading, then end the program in three ways and compare the log
 * and the sounds. The last tests cover the settings written on closing, activation and display
 * refresh.
 */
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "core/settings_file.h"

#include "data_dir.h"
#include "main_fixture.h"

namespace vexio::main_test {
namespace {

// The fixture has already started the window, so this reads the state before any key. Degrees are
// the starting unit, and atan(1) / 45 is pi / 180.
TEST_F(MainWindowTest, StartUpState) {
    EXPECT_TRUE(started);
    EXPECT_EQ(main->caption, "Vexio");
    EXPECT_EQ(st().language, Language::Italian);
    EXPECT_EQ(st().decimals, 2);
    EXPECT_FALSE(st().radians);
    EXPECT_EQ(st().reserved_i1, 1);
    EXPECT_TRUE(st().scientific_layout);
    EXPECT_DOUBLE_EQ(st().angle_factor, std::atan(1.0) / 45);
    EXPECT_EQ(st().entry_state, EntryState::ScientificIdle);
    EXPECT_EQ(main->focus_name(), "entra");
    EXPECT_EQ(s.desktop.active(), main);
    EXPECT_EQ(main->left, 10);
    EXPECT_EQ(main->top, 10);
    EXPECT_EQ(display(), "");
    EXPECT_EQ(main->help_file, "vexio.hlp");
    EXPECT_EQ(main->state_field("display_restore", -1), "0");
}

// These are the captions and menu marks for European dates; loading with the USA setting changes
// the indicator to U and the decimal key to a point.
TEST_F(MainWindowTest, DesignedWindow) {
    EXPECT_EQ(main->width, 4380);
    EXPECT_EQ(main->height, 6240);
    EXPECT_FALSE(main->resizable);
    EXPECT_EQ(main->cancel_control, "off");
    EXPECT_EQ(main->ctl("indica").text, "E");
    EXPECT_EQ(main->ctl("Command1", 10).text, ",");
    EXPECT_FALSE(main->ctl("slv").visible);
    EXPECT_FALSE(main->ctl("punti").visible);
    EXPECT_FALSE(main->ctl("calend").visible);
    EXPECT_TRUE(main->menu("eur").checked);
    EXPECT_FALSE(main->menu("usa").checked);
    EXPECT_TRUE(main->menu("ita").checked);
    EXPECT_TRUE(main->menu("suo2").checked);
    EXPECT_TRUE(main->menu("sep1").separator());
}

// Controls of the designed layout: name, index, caption, place and size.
struct PlaceRow {
    const char* name;
    const char* control;
    int index;
    const char* caption;
    int left, top, width, height;
    const char* container;
};

class LayoutTest : public MainWindowTest, public ::testing::WithParamInterface<PlaceRow> {};

TEST_P(LayoutTest, Place) {
    const PlaceRow& r = GetParam();
    const Control& c = main->ctl(r.control, r.index);
    EXPECT_EQ(c.text, r.caption);
    EXPECT_EQ(c.left, r.left);
    EXPECT_EQ(c.top, r.top);
    EXPECT_EQ(c.width, r.width);
    EXPECT_EQ(c.height, r.height);
    EXPECT_EQ(c.container, r.container);
}

// The two half-height keys share one column: c.gra ends at 4680 + 220 = 4900 and c.rad starts at
// 4935.
INSTANTIATE_TEST_SUITE_P(
    Designed, LayoutTest,
    ::testing::Values(
        PlaceRow{"Display", "visualizzatore", -1, "", 105, 240, 3705, 375, ""},
        PlaceRow{"Frame", "Frame1", -1, "", 10, 1000, 4335, 5220, ""},
        PlaceRow{"Enter", "entra", -1, "ENT", 2775, 3540, 615, 1065, "Frame1"},
        PlaceRow{"Seven", "Command1", 7, "7", 135, 2820, 375, 375, "Frame1"},
        PlaceRow{"TripleZero", "Command1", 12, "000", 735, 4740, 735, 375, "Frame1"},
        PlaceRow{"HalfHeightUpper", "c_gra", -1, "c.gra", 2175, 4680, 510, 220, "Frame1"},
        PlaceRow{"HalfHeightLower", "c_rad", -1, "c.rad", 2175, 4935, 510, 220, "Frame1"},
        PlaceRow{"SecondBank", "command2", 19, "haCs", 3135, 1260, 495, 280, "Frame1"},
        PlaceRow{"Triangles", "triangoli", -1, "/&\\", 3735, 180, 470, 375, "Frame1"},
        PlaceRow{"Compact", "piccolo", -1, "", 3585, 15, 160, 195, ""}),
    RowName());

// Keys are looked up by index, so a gap in either array would break the key it stands for. The
// index is printed to name the missing one.
TEST_F(MainWindowTest, EveryKeyArrayIsComplete) {
    for (int i = 0; i <= 12; ++i)
        EXPECT_NE(main->find("Command1", i), nullptr) << i;
    for (int i = 0; i <= 19; ++i)
        EXPECT_NE(main->find("command2", i), nullptr) << i;
}

// The setting has to be in the file before start_up, which reads it while loading; the fixture's
// session has already started and would be too late.
TEST_F(MainWindowTest, UsaDatesAtLoad) {
    TempDataDir dir;
    CalcState usa;
    usa.usa_dates = true;
    ASSERT_TRUE(write_setting(dir.path() / kSettingsFileName, SettingsRecord::UsaDates, usa));
    FakePlatform p{dir.str()};
    Session other(p);
    other.state.always_on_top = true;
    register_windows(other);
    ASSERT_TRUE(start_up(other));
    Form& f = other.desktop.form("form1");
    EXPECT_EQ(f.ctl("indica").text, "U");
    EXPECT_EQ(f.ctl("Command1", 10).text, ".");
    EXPECT_TRUE(f.menu("usa").checked);
    EXPECT_TRUE(f.menu("piano").checked);
    EXPECT_TRUE(f.topmost);
}

// A window that always fails to load.
TEST(StartUp, UnexpectedFailureIsReported) {
    TestDir home;
    FakePlatform p{home.path().string()};
    Session s(p);
    // The factory takes the main window's name, so start_up meets the exception while creating its
    // first window. It has to turn the exception into a message and a false result instead of
    // letting it escape.
    s.desktop.register_form(
        "form1", []() -> std::unique_ptr<Form> { throw std::out_of_range("no such control"); });
    EXPECT_FALSE(start_up(s));
    EXPECT_EQ(p.message_texts(), (std::vector<std::string>{"Errore non previsto Nr.: 9"}));
}

// A window beside the main one that records its closing.
class Companion : public Form {
  public:
    Companion(std::string name, std::vector<std::string>& log) : Form(std::move(name)), log_(log) {}
    void unload() override { log_.push_back(name()); }

  private:
    // Held by reference, so the entries stay with the fixture after the window itself is closed.
    std::vector<std::string>& log_;
};

class ShutdownTest : public MainWindowTest {
  protected:
    // The base fixture is built first, so the main window is already running here. The lambda
    // copies the pointer to the literal name, which stays valid after the loop.
    ShutdownTest() {
        for (const char* name : {"Side1", "Side2", "Side3"}) {
            s.desktop.register_form(
                name, [this, name] { return std::make_unique<Companion>(name, closed); });
            s.desktop.show(s.desktop.form(name));
        }
        // Showing the companions can move the activation, so the main window is made active again
        // before any key is pressed.
        s.desktop.activate(*main);
        st().sound_mode = SoundMode::OwnFiles;
    }
    std::vector<std::string> closed;
};

// The log must match in order as well: the windows close in the order they were opened.
TEST_F(ShutdownTest, OffClosesEveryWindow) {
    press("OFF");
    EXPECT_EQ(closed, (std::vector<std::string>{"Side1", "Side2", "Side3"}));
    EXPECT_TRUE(s.desktop.finished());
    EXPECT_EQ(platform.sounds(), (std::vector<std::string>{"tasto.wav"}));
}

// The menu path plays the key sound once more than the OFF key does.
TEST_F(ShutdownTest, ExitPlaysTheKeySoundTwice) {
    main->menu_click("fine");
    EXPECT_TRUE(s.desktop.finished());
    EXPECT_EQ(platform.sounds(), (std::vector<std::string>{"tasto.wav", "tasto.wav"}));
}

// Closing the main window directly, without a key or menu, has to take the other windows with it
// too.
TEST_F(ShutdownTest, CloseCommandClosesTheCompanionsToo) {
    s.desktop.close(*main);
    EXPECT_EQ(closed, (std::vector<std::string>{"Side1", "Side2", "Side3"}));
    EXPECT_TRUE(s.desktop.finished());
}

// The data directory is redirected before closing, so the file written by OFF lands in the
// temporary folder. Reading into a fresh state proves that the 3 came from the file.
TEST_F(MainWindowTest, ClosingWritesTheColourWhateverSaveOnExitHolds) {
    const TempDataDir dir;
    platform.set_data_directory(dir.str());
    st().colour = 3;
    st().save_on_exit = false;
    press("OFF");
    CalcState read;
    read_settings(dir.path() / kSettingsFileName, read);
    EXPECT_EQ(read.colour, 3);
}

// Activating the window again must not put it back into the scientific idle state.
TEST_F(MainWindowTest, ActivationInCalendarModeKeepsTheState) {
    st().entry_state = EntryState::CalendarIdle;
    main->activate();
    EXPECT_EQ(st().entry_state, EntryState::CalendarIdle);
}

// The flag is set by hand; typing a digit changes the display, and that change resets it.
TEST_F(MainWindowTest, DisplayChangeClearsTheRestoreFlag) {
    main->display_restore = 1;
    press("5");
    EXPECT_EQ(main->display_restore, 0);
}

// Writing X through the services does not rely on a key press. The focus goes to piccolo first
// because entra already holds it after start-up, and the refresh comes when entra gains it.
TEST_F(MainWindowTest, WrittenXIsShownWhenEnterGetsTheFocus) {
    s.services.write_stack(StackRegister::X, 12);
    main->set_focus("piccolo");
    main->set_focus("entra");
    EXPECT_EQ(display(), "12.00");
    EXPECT_EQ(st().measures_window_state, MeasuresWindowState::Open);
}

}  // namespace
}  // namespace vexio::main_test
