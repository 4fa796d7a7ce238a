// Key sequences through the engine alone: the X they leave and what the
// display shows, in the normal layout and in calendar mode.
#include <cmath>

#include "engine_fixture.h"

namespace vexio::engine_test {
namespace {

// One row: the keys pressed, separated by blanks, then the value left in X and the exact text on
// the display.
struct SequenceRow {
    const char* name;
    const char* keys;
    double x;
    const char* display;
};

void PrintTo(const SequenceRow& row, std::ostream* os) {
    *os << row.keys;
}

// GoogleTest builds a new fixture for each row, so no row sees the stack, memories or modes
// another row left behind.
class SequenceTest : public EngineTest, public ::testing::WithParamInterface<SequenceRow> {};

TEST_P(SequenceTest, LeavesXAndTheDisplay) {
    const SequenceRow& row = GetParam();
    press(row.keys);
    // X is compared within a few units in the last place, while the display text must match
    // exactly.
    EXPECT_DOUBLE_EQ(st.stack_x(), row.x);
    EXPECT_EQ(display(), row.display);
}

// Some keys take the next digit as an argument: "dec 4" sets the decimals to 4, and "3 Mem + 1"
// adds 3 to the 4 in memory 1, giving 7. A failed operation leaves X as it was, so the product
// that overflows keeps 1e300. Dates are stored as day.monthyear, so 15/08/2000 is 15.082. In
// calendar mode the sen key counts days: 1 January to 1 March 2000 is 31 + 29 = 60, and 1 January
// plus 31 is 1 February.
INSTANTIATE_TEST_SUITE_P(
    Normal, SequenceTest,
    ::testing::Values(
        SequenceRow{"TypedNumberShowsItsSeparators", "1 2 3 4 . 5", 1234.5, "1,234.5"},
        SequenceRow{"ResultShowsTheDecimals", "5 ENT 3 +", 8, "8.00"},
        SequenceRow{"NextNumberAfterAResult", "5 ENT 3 + 2", 2, "2."},
        SequenceRow{"SignKeptByLaterDigits", "5 CaS 3", -53, "-53."},
        SequenceRow{"BackspaceShortensTheEntry", "1 2 3 <---", 12, "12."},
        SequenceRow{"ExponentEntryShowsItsLabels", "5 esp 3 CaS", 0.005, "5. E -03"},
        SequenceRow{"EndOfExponentEntry", "5 esp 3 esp", 5000, "5,000."},
        SequenceRow{"DivisionByZeroIsShown", "5 ENT 0 /", 0, "Divisione per zero"},
        SequenceRow{"OverflowOfAProduct", "1 esp 3 0 0 ENT X", 1e300, "Errore"},
        SequenceRow{"StoreAndRecall", "4 Mem 1 7 Ric 1", 4, "4.00"},
        SequenceRow{"StoreAddsIntoTheRegister", "4 Mem 1 3 Mem + 1 Ric 1", 7, "7.00"},
        SequenceRow{"DecimalsKeyTakesADigit", "2 dec 4", 2, "2.0000"},
        SequenceRow{"ScientificNotation", "1 2 3 4 5 ENT SCI", 12345, "1.23E+04"},
        SequenceRow{"SquareRootSavesLastX", "9 sqrt ULT", 9, "9.00"},
        SequenceRow{"LogOfZeroIsAnError", "0 ln", 0, "Logaritmo di zero"},
        SequenceRow{"SineInDegrees", "3 0 sen", 0.49999999999999994, "0.50"},
        SequenceRow{"SineInRadiansAfterTheUnitKey", "0 rad sen", 0, "0.00"},
        SequenceRow{"PowerDropsTheStack", "2 ENT 1 0 y^x", 1024, "1,024.00"},
        SequenceRow{"CalendarDateTyped", "CAL 1 5 : 0 8 : 2 0 0 0", 15.082, "15/08/2000"},
        SequenceRow{"CalendarDaysBetweenDates", "CAL 1 : 1 : 2 0 0 0 ENT 1 : 3 : 2 0 0 0 sen", 60,
                    "60"},
        SequenceRow{"CalendarDateAfterSomeDays", "CAL 1 : 1 : 2 0 0 0 ENT 3 1 sen", 1.022,
                    "01/02/2000"},
        SequenceRow{"CalendarBadMonth", "CAL 1 5 : 1 3 :", 15, "Mese errato"}),
    RowName());

TEST_F(EngineTest, PasteTakesTheClipboardText) {
    // Must be set before the press, since the fixture hands its clipboard text to the key at the
    // moment Paste is pressed.
    clipboard = "2.5";
    press("incolla");
    EXPECT_DOUBLE_EQ(st.stack_x(), 2.5);
}

}  // namespace
}  // namespace vexio::engine_test
