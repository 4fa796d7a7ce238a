/*
 * Switches the main window between Italian, German and English and checks what must follow:
 * captions, menu check marks, the settings file, the help file and the calendar labels. Nearly
 * every test sets state, calls switch_language or apply_main_window_language, and reads the window
 * back through caption(), which reaches controls and menu items alike. The parameterized suites
 * run one switch per table row. A switch can also close the Form28 window, depending on
 * measures_window_state. One test checks the text table itself, without a window.
 */
#include "main_window/main_window_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "core/settings_file.h"
#include "tests/help/help_fixture.h"

namespace vexio::testing {
namespace {

class LanguageTest : public HelpFixture {
  protected:
    // Controls take precedence: a menu is consulted only when no control has this name and index,
    // and that lookup ignores the index. A test can therefore name either kind without saying
    // which it is.
    std::string caption(std::string_view name, int index = -1) {
        if (Control* c = main->find(name, index)) return c->text;
        return main->menu(name).caption;
    }
    // The result follows the fixed order ita, deu, eng. Comparing it with a one-element vector
    // fails both when the expected item is unchecked and when a second one is still checked.
    std::vector<std::string> checked_languages() {
        std::vector<std::string> out;
        for (const char* item : {"ita", "deu", "eng"}) {
            if (main->menu(item).checked) out.push_back(item);
        }
        return out;
    }
    std::string settings_file() const { return dir + "/" + kSettingsFileName; }
};

TEST_F(LanguageTest, GermanAndBackLeavesNoGermanText) {
    // Applying the language first makes the baseline the captions that the language code writes,
    // not those the window was loaded with.
    apply_main_window_language(*main, s.state);
    const auto italian = all_captions(*main);

    switch_language(s, Language::German);
    const auto german = all_captions(*main);
    // Without this check the test could pass with a switch that does nothing, because the captions
    // would then trivially equal the Italian ones at the end.
    ASSERT_NE(german, italian);
    switch_language(s, Language::Italian);
    EXPECT_EQ(all_captions(*main), italian);

    // Rows whose German and Italian texts agree are left out, since such a text may rightly be on
    // screen after the return to Italian.
    std::set<std::string_view> german_only;
    for (const Text& row : main_window_texts()) {
        if (row.text.de != row.text.it) german_only.insert(row.text.de);
    }
    for (const Control& c : main->controls()) {
        EXPECT_FALSE(german_only.contains(c.text)) << c.name << " still shows " << c.text;
    }
    EXPECT_EQ(caption("decimali"), "&dec");
    EXPECT_EQ(caption("piano"), "Sempre in primo piano");
}

// The control field may name a control or a menu item. The expected text is compared exactly,
// including capitals and the & that marks the mnemonic.
struct TextCase {
    const char* name;
    const char* language;
    const char* control;
    const char* expected;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase. Failures then show the case name instead of the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from the googletest Test class, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class LanguageTexts : public LanguageTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(LanguageTexts, CaptionFollowsTheLanguage) {
    const TextCase& c = GetParam();
    switch_language(s, language_of(c.language));
    EXPECT_EQ(caption(c.control), c.expected);
}

// The expected texts are not plain translations: German keeps "save" for salva and the Italian
// "&Europa" for eur, and copia differs between English and German only in its capital. The name of
// each case becomes part of the test name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageTexts,
    ::testing::Values(
        TextCase{"de_decimals_key", "de", "decimali", "de&z"},
        TextCase{"en_decimals_key", "en", "decimali", "&dec"},
        TextCase{"en_copy_lower_case", "en", "copia", "copy"},
        TextCase{"de_copy_capital", "de", "copia", "Copy"},
        TextCase{"de_paste_capital", "de", "incolla", "Paste"},
        TextCase{"en_load", "en", "carica", "load"},
        TextCase{"de_save_in_english", "de", "salva", "save"},
        TextCase{"de_recall", "de", "rcl", "Rcl"}, TextCase{"de_last", "de", "last", "Letzt"},
        TextCase{"en_last", "en", "last", "Last"}, TextCase{"en_down", "en", "giu", "Down"},
        TextCase{"it_help_gets_mnemonic", "it", "gui", "&Guida"},
        TextCase{"de_help", "de", "gui", "&Help"},
        TextCase{"de_date_format", "de", "formato", "Tagesdatum &Format"},
        TextCase{"en_date_format", "en", "formato", "Date &format"},
        TextCase{"en_europe", "en", "eur", "&Europe (31/08/1869)"},
        TextCase{"de_europe_as_italian", "de", "eur", "&Europa (31/08/1869)"},
        TextCase{"usa_never_changes", "de", "usa", "&USA (08/31/1869)"},
        TextCase{"de_save_on_exit", "de", "uscita", "&Speicher beim Ausschalten"},
        TextCase{"en_always_on_top", "en", "piano", "Always on top"},
        TextCase{"de_always_on_top", "de", "piano", "Immer im Vordergrund"},
        TextCase{"en_windows_sound", "en", "suo", "Predefined sound of Windows"},
        TextCase{"de_windows_sound", "de", "suo", "Windows standard Ton"},
        TextCase{"own_sound_never_changes", "en", "suo1", "Suono &proprio"},
        TextCase{"de_sound_menu", "de", "suono", "Ton"},
        TextCase{"en_colours_menu", "en", "colore", "Colours"},
        TextCase{"en_dark_red_lower_case", "en", "ros1", "dark Red"},
        TextCase{"de_dark_green", "de", "ver1", "dunkel Grün"},
        TextCase{"en_sky_blue", "en", "azz", "Sky-Blue"},
        TextCase{"de_silver", "de", "gri", "Silber"},
        TextCase{"de_keyboard_menu", "de", "Tastiera", "Tastatur"},
        TextCase{"keyboard_item_never_changes", "en", "tasti", "&Comandi da tastiera"},
        TextCase{"menu_title_never_changes", "en", "guida", "Menu"},
        TextCase{"about_never_changes", "de", "info", "&Vexio!"},
        TextCase{"store_key_never_changes", "en", "sto", "Mem"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MainWindowTextTable, EveryRowIsNamedOnceAndHasThreeTexts) {
    std::set<std::string_view> names;
    for (const Text& row : main_window_texts()) {
        // insert reports false in second for a name already in the set, so a duplicate is named in
        // the failure as well as lowering the final count.
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
        EXPECT_FALSE(row.text.it.empty() || row.text.de.empty() || row.text.en.empty()) << row.name;
    }
    // Adding or removing a row of the table means changing this number too.
    EXPECT_EQ(names.size(), 26u);
}

// Each step picks a language other than the one before, so the previous mark has to be cleared as
// well as the new one set.
TEST_F(LanguageTest, OnlyTheChosenLanguageIsChecked) {
    switch_language(s, Language::English);
    EXPECT_EQ(checked_languages(), std::vector<std::string>{"eng"});
    switch_language(s, Language::German);
    EXPECT_EQ(checked_languages(), std::vector<std::string>{"deu"});
    switch_language(s, Language::Italian);
    EXPECT_EQ(checked_languages(), std::vector<std::string>{"ita"});
}

// The flag is set directly and the language applied again without a switch. Running both values in
// turn shows that each pass clears the mark left by the other: true gives "U" and a "." key, false
// gives "E" and a "," key.
TEST_F(LanguageTest, ApplyingSetsTheDateFormatMarksAndDecimalKey) {
    s.state.usa_dates = true;
    apply_main_window_language(*main, s.state);
    EXPECT_TRUE(main->menu("usa").checked);
    EXPECT_FALSE(main->menu("eur").checked);
    EXPECT_EQ(caption("indica"), "U");
    EXPECT_EQ(caption("Command1", 10), ".");

    s.state.usa_dates = false;
    apply_main_window_language(*main, s.state);
    EXPECT_TRUE(main->menu("eur").checked);
    EXPECT_FALSE(main->menu("usa").checked);
    EXPECT_EQ(caption("indica"), "E");
    EXPECT_EQ(caption("Command1", 10), ",");
}

TEST_F(LanguageTest, TheChoiceIsWrittenToTheSettingsFile) {
    switch_language(s, Language::German);
    // Reading into a separate state proves that the value comes from the file and not from
    // s.state. The second read must replace the German value left here by the first.
    CalcState read;
    read_settings(settings_file(), read);
    EXPECT_EQ(read.language, Language::German);
    switch_language(s, Language::English);
    read_settings(settings_file(), read);
    EXPECT_EQ(read.language, Language::English);
}

TEST_F(LanguageTest, AnUnwritableSettingsFileStillSwitchesSilently) {
    // The data directory path is taken by a plain file: nothing can be written there.
    std::filesystem::create_directories(std::filesystem::path(dir).parent_path());
    { std::ofstream(dir) << "x"; }
    // The stream above is a temporary inside its own block, so the file is written and closed
    // before the switch tries to save.
    switch_language(s, Language::English);
    EXPECT_EQ(s.state.language, Language::English);
    EXPECT_EQ(caption("last"), "Last");
    EXPECT_TRUE(platform.take_messages().empty());
    // EXPECT failures do not end the test, so the blocking file is removed even when a check above
    // fails.
    std::filesystem::remove(dir);
}

TEST_F(LanguageTest, HelpFollowsTheLanguage) {
    // The explicit std::pair on the first element fixes the element type of the list; the bare
    // braces after it could not be deduced alone.
    for (auto [language, file] :
         {std::pair{"it", "vexio.hlp"}, {"de", "vex_en.hlp"}, {"en", "vex_en.hlp"}}) {
        switch_language(s, language_of(language));
        EXPECT_EQ(help_file_for(s.state.language), file) << language;
        show_help(s);
        // A one-element list is expected in every round, so take_help must also have dropped the
        // request of the round before.
        EXPECT_EQ(platform.take_help(), std::vector<std::string>{file}) << language;
    }
}

// The shown field is the label text before the switch; day and date_key are the texts expected
// after it.
struct DayCase {
    const char* name;
    const char* shown;
    const char* language;
    const char* day;
    const char* date_key;
};

void PrintTo(const DayCase& c, std::ostream* os) {
    *os << c.name;
}

class CalendarLanguage : public LanguageTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(CalendarLanguage, DayNameAndDateKeyFollowTheLanguage) {
    const DayCase& c = GetParam();
    // Calendar mode has to be on before the switch, because outside it the day label and the date
    // key are left alone.
    s.state.calendar_mode = true;
    main->ctl("nom_giorno").text = c.shown;
    switch_language(s, language_of(c.language));
    EXPECT_EQ(caption("nom_giorno"), c.day);
    EXPECT_EQ(caption("numero_periodi"), c.date_key);
}

// The day name is translated from the text on the label, whichever language it is in: "Son"
// becomes "Sun" in English. Text that is no day name, such as "abc" or an empty label, stays,
// while the date key still changes.
INSTANTIATE_TEST_SUITE_P(
    Table, CalendarLanguage,
    ::testing::Values(DayCase{"italian_sunday_to_english", "Dom", "en", "Sun", "D/days"},
                      DayCase{"italian_sunday_to_german", "Dom", "de", "Son", "D/tages"},
                      DayCase{"english_sunday_to_italian", "Sun", "it", "Dom", "Data/gg"},
                      DayCase{"german_sunday_to_english", "Son", "en", "Sun", "D/days"},
                      DayCase{"empty_label_stays_empty", "", "en", "", "D/days"},
                      DayCase{"other_text_is_left", "abc", "de", "abc", "D/tages"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LanguageTest, CalendarModeRewritesTodaysDate) {
    s.state.calendar_mode = true;
    // A fixed day keeps the result independent of the clock. The expected text is built from the
    // same platform calls, so this pins the two-line layout and not the names themselves.
    platform.set_today({1999, 5, 12});
    switch_language(s, Language::English);
    EXPECT_EQ(caption("calend"),
              platform.weekday_name({1999, 5, 12}) + "\n" + platform.long_date({1999, 5, 12}));
}

// "Dom" would become "Sun" in calendar mode; here it must survive the switch, and calend must stay
// empty.
TEST_F(LanguageTest, OutsideCalendarModeTheDayKeyStaysSine) {
    main->ctl("nom_giorno").text = "Dom";
    switch_language(s, Language::English);
    EXPECT_EQ(caption("numero_periodi"), "sen");
    EXPECT_EQ(caption("nom_giorno"), "Dom");
    EXPECT_EQ(caption("calend"), "");
}

// An empty form is enough here, since the tests look only at whether Form28 is loaded.
class ConversionStub : public Form {
  public:
    ConversionStub() : Form("Form28") {}
};

TEST_F(LanguageTest, AnIdleConversionWindowIsClosed) {
    // The factory must be registered before form("Form28") asks the desktop for the window.
    s.desktop.register_form("Form28", [] { return std::make_unique<ConversionStub>(); });
    s.desktop.show(s.desktop.form("Form28"));
    s.state.measures_window_state = MeasuresWindowState::Open;
    switch_language(s, Language::German);
    EXPECT_EQ(s.desktop.loaded("Form28"), nullptr);
    EXPECT_EQ(s.state.measures_window_state, MeasuresWindowState::Closed);
}

// The setup differs from the previous test only in measures_window_state, so it is this state, not
// the window being visible, that decides whether the switch closes it.
TEST_F(LanguageTest, AConversionWindowThatJustWroteXStays) {
    s.desktop.register_form("Form28", [] { return std::make_unique<ConversionStub>(); });
    s.desktop.show(s.desktop.form("Form28"));
    s.state.measures_window_state = MeasuresWindowState::XWritten;
    switch_language(s, Language::German);
    EXPECT_NE(s.desktop.loaded("Form28"), nullptr);
    EXPECT_EQ(s.state.measures_window_state, MeasuresWindowState::XWritten);
}

}  // namespace
}  // namespace vexio::testing
