/*
 * Drives the conversion window as a user would, with clicks, list picks and key events, and checks
 * its fields, its record and what reaches the session, clipboard and sound list. A usual test
 * chooses a category, then the two units, enters a number and computes. The order matters, because
 * choosing a category empties the units. Several tests follow values that cannot be converted,
 * which must leave a message in the window and nothing for the registers, memories or clipboard to
 * pick up. The parameterized suites reuse the same fixture and helpers.
 */
#include "conversion/conversion_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text_number.h"
#include "forms/window_frame.h"
#include "memory_platform/fake_platform.h"
#include "tests/test_dir.h"

namespace vexio {
namespace {

class ConversionWindowTest : public testing::Test {
  protected:
    // Language and decimals are set before the window opens, because opening fills the lists with
    // Italian names and takes over the main decimals.
    ConversionWindowTest() : platform(home.path().string()), session(platform) {
        session.state.language = Language::Italian;
        session.state.decimals = 2;
        register_conversion_window(session);
        open_conversion_window(session);
    }

    // Looks the form up again on each call, so a test can close and reopen the window; after a
    // close it must not be used until the window is open again.
    ConversionWindow& w() { return session.desktop.form_as<ConversionWindow>("Form28"); }
    std::string field(std::string_view name) { return w().ctl(name).text; }

    // The index selects the category: the tests use 0 for lengths, 7 for temperatures and 11 for
    // number bases.
    void category(int i) { w().click("Option3", i); }
    void units(std::string_view from, std::string_view to) {
        pick("Mis1", from);
        pick("Mis2", to);
    }
    // Finds the item by its exact text, so the name must match the spelling and language of that
    // list. FAIL leaves only this helper; the test body goes on after it.
    void pick(std::string_view list, std::string_view name) {
        const auto& items = w().ctl(list).items;
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (items[k] == name) {
                w().pick(list, -1, static_cast<int>(k));
                return;
            }
        }
        FAIL() << name << " is not in " << list;
    }
    // Sends one key event per character, so letters act as shortcuts: "20s" types 20 and presses
    // the sign key, and "mx" presses the store prefix and then X.
    void type(std::u32string_view keys) {
        for (char32_t c : keys)
            w().key({.character = c});
    }

    // The platform is built on the directory and the session on the platform, so these three must
    // stay in this order; they are destroyed in reverse.
    TestDir home;
    FakePlatform platform;
    Session session;
};

TEST_F(ConversionWindowTest, OpeningMarksTheWindowOpenWithTheMainDecimals) {
    EXPECT_EQ(session.state.measures_window_state, MeasuresWindowState::Open);
    // The window keeps its own count of decimals, which the deci key can change later.
    EXPECT_EQ(w().record().window_decimals, 2);
    EXPECT_EQ(w().focus_name(), "calcola");
    EXPECT_EQ(w().caption, "Misure");
    EXPECT_EQ(w().ctl("Mis1").items.size(), 23u);
}

TEST_F(ConversionWindowTest, OneMetreIsThreePointTwoEightFeet) {
    category(0);
    units("Metro", "Foot (Piede)");
    type(U"1");
    w().key({.code = keys::Enter});
    EXPECT_EQ(field("Num_a"), "3.28");
    EXPECT_EQ(field("num_da"), "1.00");
    EXPECT_EQ(field("Label3"), "Metro");
    // dec then 6 shows six decimals.
    w().click("deci");
    // After deci the digit sets the number of decimals instead of joining the entry, and the
    // result is redrawn without another compute.
    type(U"6");
    EXPECT_EQ(field("Num_a"), "3.280843");
}

// Swapping computes by itself, so no click on calcola is needed.
TEST_F(ConversionWindowTest, SwapConvertsTheSameNumberBack) {
    units("Metro", "Foot (Piede)");
    type(U"1");
    w().click("x_y");
    EXPECT_EQ(field("Label3"), "Foot (Piede)");
    EXPECT_EQ(field("Label4"), "Metro");
    EXPECT_EQ(field("Num_a"), "0.30");
    // The field shows only 0.30, which 0.3048 would give as well; comparing the record pins the
    // factor itself.
    EXPECT_DOUBLE_EQ(w().record().result_value, 0.3047997);
}

// 100 * 9 / 5 + 32 = 212, so this covers the offset as well as the factor.
TEST_F(ConversionWindowTest, HundredCelsiusIs212Fahrenheit) {
    category(7);
    EXPECT_TRUE(w().ctl("chs").visible);
    units("Celsius", "Fahrenheit");
    type(U"100");
    w().click("calcola");
    EXPECT_EQ(field("Num_a"), "212.00");
}

TEST_F(ConversionWindowTest, SignKeyNegatesATypedTemperature) {
    category(7);
    units("Celsius", "Fahrenheit");
    type(U"20s");
    EXPECT_EQ(w().record().input_value, -20);
    EXPECT_EQ(field("num_da"), "-20.");
    // Digits typed after the sign key extend the magnitude: -20 followed by 5 becomes -205, not
    // -195.
    type(U"5");
    EXPECT_EQ(w().record().input_value, -205);
}

// 32 Fahrenheit is exactly 0 Celsius. A zero result leaves the field blank, not "0.00", and shows
// no message.
TEST_F(ConversionWindowTest, ZeroResultLeavesTheResultFieldEmpty) {
    category(7);
    units("Fahrenheit", "Celsius");
    type(U"32");
    w().click("calcola");
    EXPECT_EQ(field("Num_a"), "");
    EXPECT_EQ(w().record().result_value, 0);
}

TEST_F(ConversionWindowTest, DecimalToHexadecimalAndBack) {
    category(11);
    units("decimali", "esadecimali");
    type(U"255");
    w().click("calcola");
    // 255 = 15 * 16 + 15, hence FF.
    EXPECT_EQ(field("Num_a"), "FF");
    // The swap moves the result text FF into the input and converts it straight back, and the
    // keypad changes to suit the new source.
    w().click("x_y");
    EXPECT_EQ(field("num_da"), "FF");
    EXPECT_EQ(field("Num_a"), "255.00");
    EXPECT_TRUE(w().ctl("Command1", 11).visible);  // A-F for the hexadecimal source
    EXPECT_FALSE(w().ctl("regx").visible);
}

TEST_F(ConversionWindowTest, BinarySourceOffersOnlyZeroAndOne) {
    category(11);
    units("binari", "decimali");
    EXPECT_TRUE(w().ctl("Command1", 1).visible);
    EXPECT_FALSE(w().ctl("Command1", 2).visible);
    EXPECT_FALSE(w().ctl("Command1", 10).visible);
    EXPECT_EQ(w().ctl("num_da").width, 3600);
    type(U"1012");  // "2" is ignored for a binary source
    EXPECT_EQ(field("num_da"), "101");
    // 101 in binary is 4 + 0 + 1 = 5.
    w().click("calcola");
    EXPECT_EQ(field("Num_a"), "5.00");
    EXPECT_EQ(field("num_da"), "101");
    // Binary digits are held as text, so the numeric input stays 0 although the conversion
    // succeeds.
    EXPECT_EQ(w().record().input_value, 0);
}

TEST_F(ConversionWindowTest, StoringTheResultIntoXAndAMemory) {
    session.state.stack_x() = 7;
    units("Metro", "Centimetro");
    type(U"2");
    w().click("calcola");
    // The old X, 7, moves to last_x when the result replaces it.
    type(U"mx");
    EXPECT_EQ(session.state.stack_x(), 200);
    EXPECT_EQ(session.state.last_x, 7);
    EXPECT_EQ(session.state.measures_window_state, MeasuresWindowState::XWritten);
    w().click("Sto");
    // The memory keys count from zero and the memories from one, so key 4 writes memory[5]; recall
    // uses the same shift.
    w().click("Command1", 4);
    EXPECT_EQ(session.state.memory[5], 200);
    EXPECT_FALSE(w().record().store_pending);

    // The first call reports that X was written and sets the state back to Open, so a second call
    // has nothing to report.
    EXPECT_TRUE(conversion_take_focus_back(session));
    EXPECT_EQ(session.state.measures_window_state, MeasuresWindowState::Open);
    EXPECT_FALSE(conversion_take_focus_back(session));
}

TEST_F(ConversionWindowTest, RecallFromARegisterAndAMemory) {
    session.state.stack_y() = 12.5;
    session.state.memory[10] = 3;
    // The r is the recall prefix and the y then names the register; the recalled value becomes the
    // input at once.
    type(U"ry");
    EXPECT_EQ(w().record().input_value, 12.5);
    EXPECT_EQ(field("num_da"), "12.50");
    w().click("ric");
    w().click("Command1", 9);
    EXPECT_EQ(w().record().input_value, 3);
}

// A point names no memory, so it goes to the entry and the store prefix stays pending for the next
// key.
TEST_F(ConversionWindowTest, StorePrefixThenPointTypesAPoint) {
    type(U"m.");
    EXPECT_TRUE(w().record().store_pending);
    EXPECT_EQ(w().record().typed_text, ".");
}

TEST_F(ConversionWindowTest, EntryKeepsOnePointAndStopsAtTheSecond) {
    type(U"1..");
    EXPECT_EQ(w().record().typed_text, "1.");
    w().click("clx");
    // The 3 after the second point is not appended to the decimals, which would give 1.53.
    type(U"1.5.3");
    EXPECT_EQ(w().record().input_value, 1.5);
}

// The compute ends the entry, so the 3 replaces 12 and does not make 123.
TEST_F(ConversionWindowTest, AfterAComputeTheNextDigitStartsANewNumber) {
    units("Metro", "Centimetro");
    type(U"12");
    w().click("calcola");
    type(U"3");
    EXPECT_EQ(w().record().input_value, 3);
}

// With no units chosen the compute asks for a number in the input field and drops the 5 that was
// typed.
TEST_F(ConversionWindowTest, ChoosingACategoryEmptiesTheUnits) {
    units("Metro", "Centimetro");
    category(1);
    EXPECT_EQ(field("Mis1"), "");
    type(U"5");
    w().click("calcola");
    EXPECT_EQ(field("num_da"), "immetti numero");
    EXPECT_EQ(w().record().input_value, 0);
}

TEST_F(ConversionWindowTest, CopyPutsThePlainResultOnTheClipboard) {
    units("Metro", "Centimetro");
    type(U"0.5");
    // Copy computes first. It writes the number with a leading space and without the window's two
    // decimals, so 50 and not 50.00.
    w().click("copia");
    EXPECT_EQ(platform.clipboard_text(), " 50");
}

TEST_F(ConversionWindowTest, PasteBeyondTheDoubleRangeIsRefused) {
    units("Metro", "Centimetro");
    type(U"4");
    platform.clipboard_set_text("1e999");
    w().click("incolla");
    // The message replaces the shown input, but the 4 typed before stays in the record.
    EXPECT_EQ(field("num_da"), "immetti numero");
    EXPECT_EQ(w().record().input_value, 4);
    // The leading space is accepted, so text written by the copy key can be pasted back.
    platform.clipboard_set_text(" 42");
    w().click("incolla");
    EXPECT_EQ(w().record().input_value, 42);
    EXPECT_EQ(field("num_da"), "42.00");
}

// Digits typed beyond the double range are refused, not cut to those that
// fit: the input shows the too-large text and nothing is converted or copied.
TEST_F(ConversionWindowTest, TypedDigitsBeyondTheDoubleRangeAreRefused) {
    units("Metro", "Centimetro");
    // Puts a text on the clipboard beforehand, so that finding it empty at the end proves the copy
    // cleared it.
    platform.clipboard_set_text(" 42");
    // Drops the sounds made so far, so that the count below covers only the typing.
    platform.take_sounds();
    type(std::u32string(350, U'1'));
    EXPECT_EQ(field("num_da"), "valore troppo elevato");
    EXPECT_EQ(w().record().input_value, 0);
    const std::vector<std::string> sounds = platform.take_sounds();
    // 309 ones are about 1.1e308 and still fit a double, while 310 do not. Each digit from the
    // 310th to the 350th therefore sounds the error once, 41 times in all.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ahi.wav"), 350 - 309);
    w().click("calcola");
    EXPECT_EQ(field("num_da"), "valore troppo elevato");
    EXPECT_EQ(field("Num_a"), "");
    EXPECT_EQ(w().record().result_value, 0);
    type(std::u32string(350, U'1'));
    w().click("copia");
    EXPECT_EQ(platform.clipboard_text(), std::nullopt);
    EXPECT_EQ(field("Num_a"), "");
}

// Shortened back into the range, the typed number is taken again.
TEST_F(ConversionWindowTest, TypedDigitsShortenedBackIntoTheRangeAreTaken) {
    // Equal units make the factor 1, so the copied text must be that of the input itself.
    units("Metro", "Metro");
    type(std::u32string(310, U'1'));
    EXPECT_EQ(field("num_da"), "valore troppo elevato");
    // The 310th digit is refused as a value but stays in the typed text: deleting one character
    // leaves 309 digits, not 308.
    w().click("CancUno");
    EXPECT_EQ(w().record().input_value, text_to_number(std::string(309, '1')).value);
    w().click("copia");
    EXPECT_EQ(platform.clipboard_text(),
              number_to_text(text_to_number(std::string(309, '1')).value));
}

TEST_F(ConversionWindowTest, HugeHexadecimalPasteIsTooLarge) {
    category(11);
    units("esadecimali", "binari");
    platform.clipboard_set_text(std::string(100000, 'F'));
    // The paste itself is taken as text; the size is judged at the compute, for a binary target as
    // well as a decimal one.
    w().click("incolla");
    w().click("calcola");
    EXPECT_EQ(field("Num_a"), "valore troppo elevato");
    pick("Mis2", "decimali");
    w().click("calcola");
    EXPECT_EQ(field("Num_a"), "valore troppo elevato");
}

// A result beyond the double range is refused: the too-large text, and
// nothing for the Mem keys or the clipboard to take.
struct BeyondRangeCase {
    std::string name;
    std::string language;
    int category;
    std::string from, to, pasted;
    std::string shown;
};

class ResultBeyondTheDoubleRange : public ConversionWindowTest,
                                   public testing::WithParamInterface<BeyondRangeCase> {};

TEST_P(ResultBeyondTheDoubleRange, StaysInTheWindow) {
    const BeyondRangeCase& p = GetParam();
    session.state.language = language_of(p.language);
    // Activating the window makes it read the language again; this must come before units(), which
    // looks the names up in that language.
    w().activate();
    // The values are distinct and not zero, so storing even a zero by mistake would show.
    session.state.stack_x() = 7;
    session.state.stack_y() = 8;
    session.state.memory[2] = 9;
    category(p.category);
    units(p.from, p.to);
    platform.clipboard_set_text(p.pasted);
    w().click("incolla");
    w().click("calcola");
    EXPECT_EQ(field("Num_a"), p.shown);
    EXPECT_EQ(w().record().result_value, 0);
    type(U"mx");
    type(U"my");
    w().click("Sto");
    w().click("Command1", 1);
    // The memory key uses up the store prefix although nothing is stored.
    EXPECT_FALSE(w().record().store_pending);
    EXPECT_EQ(session.state.stack_x(), 7);
    EXPECT_EQ(session.state.stack_y(), 8);
    EXPECT_EQ(session.state.memory[2], 9);
    EXPECT_EQ(session.state.measures_window_state, MeasuresWindowState::Open);
    // Copy empties the clipboard: the pasted text is not left to be taken for the result.
    w().click("copia");
    EXPECT_EQ(platform.clipboard_text(), std::nullopt);
    EXPECT_EQ(field("Num_a"), p.shown);
    // Changing the window's decimals redraws the result: still refused.
    w().click("deci");
    type(U"4");
    EXPECT_EQ(field("Num_a"), p.shown);
}

// The double range ends near 1.8e308. The rows pass it with 1e300 * 1e15 = 1e315, with 1.7e308 *
// 1.8 = 3.06e308, with 16^300 - 1, just under 2^1200, and with 2^1500.
INSTANTIATE_TEST_SUITE_P(
    Window, ResultBeyondTheDoubleRange,
    testing::Values(BeyondRangeCase{"MetresToFermi", "it", 0, "Metro", "Fermi", "1e300",
                                    "valore troppo elevato"},
                    BeyondRangeCase{"MetersToFermiInEnglish", "en", 0, "Meter", "Fermi", "1e300",
                                    "value too large"},
                    BeyondRangeCase{"HottestFahrenheit", "de", 7, "Celsius", "Fahrenheit",
                                    "1.7e308", "Wert zu groß"},
                    BeyondRangeCase{"ThreeHundredHexadecimalDigits", "it", 11, "esadecimali",
                                    "decimali", std::string(300, 'F'), "valore troppo elevato"},
                    BeyondRangeCase{"ThousandFiveHundredBinaryDigits", "it", 11, "binari",
                                    "decimali", "1" + std::string(1500, '0'),
                                    "valore troppo elevato"}),
    [](const auto& row) { return row.param.name; });

// A refusal must not stick: after clearing, 2 metres give 2e15 fermi, and the store key takes that
// value.
TEST_F(ConversionWindowTest, AStoredResultAfterARefusedOneIsStoredAgain) {
    units("Metro", "Fermi");
    platform.clipboard_set_text("1e300");
    w().click("incolla");
    w().click("calcola");
    w().click("clx");
    type(U"2");
    w().click("calcola");
    type(U"mx");
    EXPECT_EQ(session.state.stack_x(), 2e15);
}

// Every compute ends the entry, also one that shows a message instead of a result.
struct NextDigitCase {
    std::string name;
    int category;
    std::string from, to;  // empty: no unit chosen
    std::u32string typed;
    std::string shown;  // the result field after the compute
};

class NextDigitAfterACompute : public ConversionWindowTest,
                               public testing::WithParamInterface<NextDigitCase> {};

TEST_P(NextDigitAfterACompute, StartsANewNumber) {
    const NextDigitCase& p = GetParam();
    category(p.category);
    // The row without units skips the picks, because pick() would look for an empty name in the
    // lists.
    if (!p.from.empty()) units(p.from, p.to);
    type(p.typed);
    w().click("calcola");
    EXPECT_EQ(field("Num_a"), p.shown);
    type(U"5");
    EXPECT_EQ(w().record().typed_text, "5");
    EXPECT_EQ(w().record().input_value, 5);
}

// 4294967296 is 2^32, the first value that needs more than 32 bits. The zero rows compute without
// a message and leave the field empty; they must end the entry too.
INSTANTIATE_TEST_SUITE_P(
    Window, NextDigitAfterACompute,
    testing::Values(NextDigitCase{"DecimalToHexadecimalTooLarge", 11, "decimali", "esadecimali",
                                  U"4294967296", "valore troppo elevato"},
                    NextDigitCase{"DecimalToHexadecimalOfZero", 11, "decimali", "esadecimali",
                                  U"0.0", ""},
                    NextDigitCase{"DecimalToBinaryOfZero", 11, "decimali", "binari", U"0", ""},
                    NextDigitCase{"NoUnitsChosen", 0, "", "", U"12", ""}),
    [](const auto& row) { return row.param.name; });

TEST_F(ConversionWindowTest, NextHexadecimalDigitAfterTooLargeStartsANewText) {
    category(11);
    units("binari", "esadecimali");
    // 33 binary ones are 2^33 - 1, beyond 32 bits. The check reads the shown text, since a binary
    // source does not fill the numeric input.
    type(std::u32string(33, U'1'));
    w().click("calcola");
    EXPECT_EQ(field("Num_a"), "valore troppo elevato");
    type(U"1");
    EXPECT_EQ(field("num_da"), "1");
}

TEST_F(ConversionWindowTest, TextsFollowTheLanguage) {
    session.state.language = Language::German;
    w().activate();
    EXPECT_EQ(w().caption, "Maßeinheiten");
    EXPECT_EQ(field("calcola"), "rechnen");
    EXPECT_EQ(w().menu("ingombro").caption, "&Minimalwindow");
    category(4);
    EXPECT_EQ(w().ctl("Mis1").items[3], "englisch Gallon (Imperial gallon)");
    // The two lists spell this unit differently, with a small and a capital g, so a name taken
    // from one list may not be found in the other.
    EXPECT_EQ(w().ctl("Mis2").items[3], "englisch Gallon (Imperial Gallon)");
}

TEST_F(ConversionWindowTest, EscapeClosesQuietlyAndExitWithTheKeySound) {
    // With own sound files in force, the silence after Escape comes from the key and not from a
    // muted mode.
    session.state.sound_mode = SoundMode::OwnFiles;
    platform.take_sounds();
    w().key({.code = keys::Escape});
    EXPECT_EQ(session.state.measures_window_state, MeasuresWindowState::Closed);
    EXPECT_EQ(session.desktop.loaded("Form28"), nullptr);
    EXPECT_TRUE(platform.take_sounds().empty());
    // Escape has unloaded the form, so it must be opened again before esci can be clicked.
    open_conversion_window(session);
    w().click("esci");
    EXPECT_EQ(platform.take_sounds(), std::vector<std::string>{"tasto.wav"});
    EXPECT_EQ(session.desktop.loaded("Form28"), nullptr);
}

// The first click shrinks the window and the second restores the full height, so one menu item
// serves both ways.
TEST_F(ConversionWindowTest, CompactSizeToggles) {
    w().menu_click("ingombro");
    EXPECT_EQ(w().height, client_height(630, true));
    w().menu_click("ingombro");
    EXPECT_EQ(w().height, client_height(5835, true));
}

TEST_F(ConversionWindowTest, SoundMenusSetTheModeAndTheirMarks) {
    session.state.sound_mode = SoundMode::None;
    platform.take_sounds();
    w().menu_click("suo");  // plays in the mode still in force: nothing
    EXPECT_TRUE(platform.take_sounds().empty());
    EXPECT_EQ(session.state.sound_mode, SoundMode::SystemBeep);
    EXPECT_TRUE(w().menu("suo").checked);
    // Unlike the first choice, this one is expected to be heard, as tasto.wav. Choosing it also
    // clears the mark of the other menu.
    w().menu_click("suo1");
    EXPECT_EQ(session.state.sound_mode, SoundMode::OwnFiles);
    EXPECT_EQ(platform.take_sounds(), std::vector<std::string>{"tasto.wav"});
    EXPECT_FALSE(w().menu("suo").checked);
}

TEST_F(ConversionWindowTest, KeypadDigitsInAListActAsDigitKeys) {
    w().set_focus("Mis1");
    // 96 is the virtual-key code of keypad 0, so this is keypad 7. It goes to the entry although a
    // list has the focus, and the focus moves to calcola.
    w().key({.code = 96 + 7});
    EXPECT_EQ(w().record().input_value, 7);
    EXPECT_EQ(w().focus_name(), "calcola");
    w().set_focus("Mis2");
    // A letter that presses no key still moves the focus out of the list, and key() returns 0 for
    // it.
    EXPECT_EQ(w().key({.character = U'q'}), 0u);
    EXPECT_EQ(w().focus_name(), "calcola");
}

}  // namespace
}  // namespace vexio
