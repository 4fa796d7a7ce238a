// Pressure: every pair listed.
#include "conversion/unit_tables.h"

namespace vexio::inline conversion::unit_tables {

namespace {

// The number of units, shared by the name list and the square table, so 10 names need 10 × 10 =
// 100 factors. Raising it alone still compiles, because C++ zero-fills the tail of a short
// initialiser, and the new unit would then have blank names.
constexpr std::size_t N = 10;

// The position here is the unit's index in both directions of the table: row is the unit converted
// from, column the unit converted to. Pascal is index 3, so the fourth factor of row 0 turns 2 kg
// per square metre into 2 * 9.80665 = 19.6133 pascal. Moving a name means moving its row and its
// column too.
constexpr UnitNames names[N] = {
    {"Chilogrammi su metro quadro", "Kilogram / sq. meter", "Kilogramm / Quadratmeter"},
    {"Chilogrammi su centimetro quadro", "Kilogram / sq. centimeter",
     "Kilogramm / Quadratzentimeter"},
    {"Pounds / sq.Inch (Libbra/Pollice quadrato)", "Pounds / sq. Inch", "Pounds / sq. Inch"},
    {"Pascal", "Pascal", "Pascal"},
    {"Dine/centimetro quadrato (Barie)", "Dine/sq.centimeter (Barie)",
     "Dine/Quadratzentimeter (Barie)"},
    {"Bar", "Bar", "Bar"},
    {"Millibar", "Millibar", "Millibar"},
    {"Torr", "Torr", "Torr"},
    {"Atmosfera fisica (Atm)", "physical Atmosphere (Atm)", "physisch Atmosphäre (Atm)"},
    {"Atmosfera metrica (At)", "metric Atmosphere (At)", "metrisch Atmosphäre (At)"},
};

// clang-format off
constexpr Matrix<N> factors = {
    // From 0, kilogram per square metre.
    1, 1.0 / 10000, 14.223 / 10000, 9.80665, 980665.0 / 10000, 98.0665 * p10(-6), 980.665 / 10000,
    7.3555924 * p10(-2), 1.0 / 10333, 1.0 / 10000,
    // From 1, kilogram per square centimetre.
    p10(4), 1, 14.223, 9.80665 * p10(4), 980665, 0.980665, 980.665, 7.3555924 * p10(2),
    10000.0 / 10333, 1,
    // From 2, pounds per square inch.
    10000 / 14.223, 1 / 14.223, 1, 6894.75729, 980665 / 14.223, 0.980665 / 14.223, 980.665 / 14.223,
    51.7149326, 1 / 14.696, 1 / 14.223,
    // From 3, pascal.
    0.101971621, 1.01971621 * p10(-5), 1.45037738 * p10(-4), 1, 10, p10(-5), p10(-2),
    7.50061683 * p10(-3), 9.86923267 * p10(-6), 10.19759524 * p10(-6),
    // From 4, dyne per square centimetre.
    10000.0 / 980665, 1.0 / 980665, 14.223 / 980665, 0.1, 1, 1.0 / 1000000, 1.0 / 1000,
    7.50061683 * p10(-4), 1.0 / 1013253, 1.0 / 980665,
    // From 5, bar.
    10000000 / 980.665, 1000 / 980.665, 14223 / 980.665, p10(5), 1000000, 1, 1000,
    7.50061683 * p10(2), 1000 / 1013.253, 1000 / 980.665,
    // From 6, millibar.
    10000 / 980.665, 1 / 980.665, 14.223 / 980.665, 100, 1000, 1.0 / 1000, 1, 0.750061683,
    1 / 1013.253, 1 / 980.665,
    // From 7, torr.
    13.595098, 1.35950981 * p10(-3), 1.93367747 * p10(-2), 133.322368, 1333.22368,
    1.33322368 * p10(-3), 1.33322368, 1, 1.31578947 * p10(-3), 1.35950981 * p10(-3),
    // From 8, physical atmosphere.
    10333, 1.0333, 14.696, 101325.3, 1013253, 1.013253, 1013.253, 7.6 * p10(2), 1, 1.033271334,
    // From 9, metric atmosphere.
    10000, 1, 14.223, 98066.5, 980665, 0.980665, 980.665, 7.355592 * p10(2), 0.9678, 1,
};
// clang-format on

}  // namespace

// The result refers to one object shared by all callers, which must not delete it.
const FactorTable& pressure() {
    // Built on the first call and kept until the program ends. Both arrays have static storage, so
    // they outlast any use the table makes of them.
    static const FactorTable table{names, factors};
    return table;
}

}  // namespace vexio::inline conversion::unit_tables
