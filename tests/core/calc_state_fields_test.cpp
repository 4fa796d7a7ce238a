/*
 * Checks how a field of the calculator state is looked up by name and printed as text. One sample
 * state with distinctive values feeds a table of names, indexes and expected texts, and a last
 * test goes through the full list of field names. Lookups that must fail expect an empty optional.
 */
#include "core/calc_state_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace vexio {
namespace {

// Values are picked to expose losses in printing: 0.1 needs 17 digits, -0.0 has a sign that
// equality ignores, and NaN is not a number at all. Array elements are set at chosen indexes so
// that reading a neighbour would show.
CalcState sample() {
    CalcState s;
    s.stack_x() = 0.1;
    s.stack_y() = -2.5e300;
    s.last_x = -0.0;
    s.decimals = 7;
    s.entry_state = EntryState::ScientificIdle;
    s.sound_mode = SoundMode::SystemBeep;
    s.measures_window_state = MeasuresWindowState::XWritten;
    s.language = Language::German;
    s.entry_text = "1.5 e";
    s.memory[4] = 3;
    s.memory[10] = 42;
    s.date_day[0] = 31;
    s.display_texts[6] = "12,34";
    s.complex_memory[1] = {-2, 90};
    s.always_on_top = true;
    s.save_on_exit = true;
    s.calendar_mode = true;
    s.stack_z() = std::nan("");
    return s;
}

struct FieldCase {
    const char* name;
    const char* field;
    // -1 means that no index is given. Plain fields require it, while arrays reject it.
    int index;
    std::optional<std::string> printed;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class CalcStateFields : public testing::TestWithParam<FieldCase> {};

TEST_P(CalcStateFields, PrintTheField) {
    EXPECT_EQ(calc_state_field(sample(), GetParam().field, GetParam().index), GetParam().printed);
}

// True prints as -1 for always_on_top and save_on_exit but as 1 for calendar_mode, so flags do not
// share one format. Enumerations print as their numbers, except language, which prints as "de".
// Index 10 is the last of memory; 11 gives no value.
INSTANTIATE_TEST_SUITE_P(
    Fields, CalcStateFields,
    testing::Values(FieldCase{"DoubleKeepsEveryDigit", "stack_x", -1, "0.10000000000000001"},
                    FieldCase{"DoubleWithExponent", "stack_y", -1, "-2.5000000000000001e+300"},
                    FieldCase{"NegativeZeroKeepsItsSign", "last_x", -1, "-0"},
                    FieldCase{"NotANumber", "stack_z", -1, "nan"},
                    FieldCase{"Integer", "decimals", -1, "7"},
                    FieldCase{"NegativeFlag", "always_on_top", -1, "-1"},
                    FieldCase{"NegativeFlagSaveOnExit", "save_on_exit", -1, "-1"},
                    FieldCase{"FlagSet", "calendar_mode", -1, "1"},
                    FieldCase{"FlagClear", "radians", -1, "0"},
                    FieldCase{"NegativeFlagWithIndex", "save_on_exit", 0, std::nullopt},
                    FieldCase{"EntryStateAsItsNumber", "entry_state", -1, "11"},
                    FieldCase{"SoundModeAsItsNumber", "sound_mode", -1, "2"},
                    FieldCase{"MeasuresStateAsItsNumber", "measures_window_state", -1, "2"},
                    FieldCase{"Text", "language", -1, "de"},
                    FieldCase{"TextWithBlanks", "entry_text", -1, "1.5 e"},
                    FieldCase{"MemoryElementIsTheIndex", "memory", 4, "3"},
                    FieldCase{"LastMemoryElement", "memory", 10, "42"},
                    FieldCase{"IntegerArray", "date_day", 0, "31"},
                    FieldCase{"TextArray", "display_texts", 6, "12,34"},
                    FieldCase{"PolarValue", "complex_memory", 1, "-2 90"},
                    FieldCase{"ArrayPastItsEnd", "memory", 11, std::nullopt},
                    FieldCase{"ArrayWithoutIndex", "memory", -1, std::nullopt},
                    FieldCase{"PlainFieldWithIndex", "stack_x", 0, std::nullopt},
                    FieldCase{"UnknownField", "stack_w", -1, std::nullopt},
                    FieldCase{"NamesAreCaseSensitive", "Stack_x", -1, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CalcStateFieldNames, AreUniqueAndEachPrints) {
    const auto names = calc_state_field_names();
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
    const CalcState s;
    for (std::string_view n : names) {
        SCOPED_TRACE(std::string(n));
        // Tries each name as a plain field first and then as the first element of an array, since
        // the list does not tell which it is.
        EXPECT_TRUE(calc_state_field(s, n, -1) || calc_state_field(s, n, 0));
    }
}

}  // namespace
}  // namespace vexio
