// Speed: every pair listed.
#include "conversion/unit_tables.h"

namespace vexio::inline conversion::unit_tables {

namespace {

// Eight units need 8 × 8 = 64 factors, listed row by row. A new unit therefore adds one row of its
// own and also one factor at the end of each existing row.
constexpr std::size_t N = 8;

// Order fixes the indices that the factor rows and columns use. Knot (0) and geographic mile per
// hour (2) are the same speed, hence the factor 1 between them. Mach (4) is a fixed 331.46 m/s
// whatever the air temperature, so Mach 1 in km/h is 3.6 * 331.46 = 1193.256. The figure is
// repeated across row 4 and column 4, and a change must reach all of them.
constexpr UnitNames names[N] = {
    {"Nodo", "Knot", "Knoten"},
    {"Piedi al secondo", "Foot per second", "Foot pro Sekunde"},
    {"Miglia geo. all'ora", "Miles (geog.) per hour", "Miles (geog.) pro Stunde"},
    {"Miglia terrestri all'ora", "Statute Miles per hour", "Statute Miles pro Stunde"},
    {"Mach (suono)", "Mach (sound)", "Mach (Schall)"},
    {"c (luce)", "c (light)", "c (Licht)"},
    {"Metri/s", "Meter per second", "Meter pro Sekunde"},
    {"Chilometri/h", "Kilometer per hour", "Kilometer pro Stunde"},
};

// clang-format off
constexpr Matrix<N> factors = {
    // From 0, knot.
    1, 1.688888888889, 1, 6080.0 / 5280, 0.514772826 / 331.46, 0.514772826 * p10(-8) / 2.99792458,
    0.514772826, 1.853182175,
    // From 1, foot per second.
    0.5921053, 1, 0.5921053, 3600.0 / 5280, 0.3047997 / 331.46, 0.3047997 * p10(-8) / 2.99792458,
    0.3047997, 1.09727892,
    // From 2, geographic miles per hour.
    1, 1.6888888889, 1, 6080.0 / 5280, 0.514772826 / 331.46,
    6080 * 0.447039445 * p10(-8) / (5280 * 2.99792458), 0.514772778, 1.853182,
    // From 3, statute miles per hour.
    5280.0 / 6080, 1.4666666667, 5280.0 / 6080, 1, 0.447039445 / 331.46,
    0.447039445 * p10(-8) / 2.99792458, 0.447039445, 1.6093426,
    // From 4, Mach.
    1.942604666 * 331.46, 3.280843124 * 331.46, 1.9426046666 * 331.46, 2.236938238 * 331.46, 1,
    331.46 * p10(-8) / 2.99792458, 3.3146 * p10(2), 3.6 * 331.46,
    // From 5, c.
    1.942604666 * 2.99792458 * p10(8), 3.280843124 * 2.99792458 * p10(8),
    1.9426046666 * 2.99792458 * p10(8), 2.236938238 * 2.99792458 * p10(8),
    2.99792458 * p10(8) / 331.46, 1, 2.99792458 * p10(8), 3.6 * 2.99792458 * p10(8),
    // From 6, metres per second.
    1.942604666, 3.280843124, 1.9426046666, 2.236938238, 1 / 331.46, p10(-8) / 2.99792458, 1, 3.6,
    // From 7, kilometres per hour.
    1 / 1.853182175, 0.911345312, 1 / 1.853182, 0.621371733, 0.277777778 / 331.46,
    0.277777778 / (2.99792458 * p10(8)), 0.277777778, 1,
};
// clang-format on

}  // namespace

// Callers share one table, created when the first of them asks for it.
const FactorTable& speed() {
    // C++ runs this initialiser once even if several threads arrive together.
    static const FactorTable table{names, factors};
    return table;
}

}  // namespace vexio::inline conversion::unit_tables
