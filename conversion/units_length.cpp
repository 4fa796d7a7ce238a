// Length: pairwise factors. Lines, inches, feet and the other English units
// convert among themselves by exact ratios; anything with a metric unit on
// either side goes through each unit's size in metres.
#include "conversion/unit_tables.h"

namespace vexio::inline conversion::unit_tables {

namespace {

constexpr std::size_t N = 23;

constexpr UnitNames names[N] = {
    {"Line", "Line", "Line"},
    {"Pollice", "Inch", "Inch"},
    {"Foot (Piede)", "Foot", "Foot"},
    {"Yard (Yarda)", "Yard", "Yard"},
    {"Fathom (Braccio)", "Fathom", "Fathom"},
    {"Rod, Pole, Perch (Pertica)", "Rod, Pole, Perch (Pertica)", "Rod, Pole, Perch (Pertica)"},
    {"Chain (Catena)", "Chain", "Chain"},
    {"Furlong", "Furlong", "Furlong"},
    {"Statute Mile (Miglio Terrestre)", "statute Mile", "statute Mile"},
    {"Miglio inglese (Londra)", "english Mile (London)", "englisch Mile (London)"},
    {"Miglio marino internazionale", "international nautical Mile", "international nautical Mile"},
    {"Miglio geografico (nautico, nodo)", "geographic Mile (nautical, knot)",
     "geographic Mile (nautical, Knoten)"},
    {"Miglio nautico inglese, nodo (knot)", "english nautical Mile (knot)",
     "englisch nautical Mile (Knoten)"},
    {"Lega", "League", "League"},
    {"Nautical League (Lega marina)", "nautical League", "nautical League"},
    {"Fermi", "Fermi", "Fermi"},
    {"Angstrom", "Angstrom", "Angstrom"},
    {"Nano", "Nanometer", "Nanometer"},
    {"Micro", "Micrometer", "Micrometer"},
    {"Millimetro", "Millimeter", "Millimeter"},
    {"Centimetro", "Centimeter", "Zentimeter"},
    {"Metro", "Meter", "Meter"},
    {"Chilometro", "Kilometer", "Kilometer"},
};

// Inches per unit for the units that convert by exact English ratios; 0 for
// the league and the metric units. The international nautical mile takes the
// inch count of its listed rows.
constexpr double inches[N] = {
    1.0 / 12, 1, 12,     36, 72, 198, 792, 7920, 63360, 60000, 72913.44897, 72960,
    72960,    0, 218880, 0,  0,  0,   0,   0,    0,     0,     0,
};

// Metres per unit.
constexpr Metric metres[N] = {
    {0.00212},  {0.025399978}, {0.3047997}, {0.9143992}, {1.828798}, {5.0292},
    {20.11676}, {201.16778},   {1609.3426}, {1523.999},  {1852},     {1853.15},
    {1853.15},  {4452},        {5555.55},   {1, -15},    {1, -10},   {1, -9},
    {1, -6},    {1, -3},       {1, -2},     {1, 0},      {1, 3},
};

constexpr double rule(std::size_t a, std::size_t b) {
    if (inches[a] != 0 && inches[b] != 0) return inches[a] / inches[b];
    return metric_ratio(metres[a], metres[b]);
}

constexpr Matrix<N> make() {
    Matrix<N> m = by_rule<N>(rule);
    // From 0, line.
    // clang-format off
    set_row<N>(m, 0, {
        1, 1.0 / 12, 1.0 / 144, 1.0 / 432, 1.0 / 864, 1.0 / 2376, 1.0 / 9504, 1.0 / 95040,
        1.0 / 760320, 1.0 / 720000, 1 / 873584.9057, 1.0 / 875520, 1.0 / 875520, 1.0 / 2100000,
        1.0 / 2626560, 0.00212 * p10(15), 0.00212 * p10(10), 0.00212 * p10(9), 0.00212 * p10(6),
        2.12, 0.212, 0.00212, 2.12e-06,
    });
    // clang-format on
    // From 1, inch. The micrometre factor lacks a 9 in its constant; kept as listed.
    // clang-format off
    set_row<N>(m, 1, {
        12, 1, 1.0 / 12, 1.0 / 36, 1.0 / 72, 1.0 / 198, 1.0 / 792, 1.0 / 7920, 1.0 / 63360,
        1.0 / 60000, 1 / 72913.44897, 1.0 / 72960, 1.0 / 72960, 1 / 175275.7424, 1.0 / 218880,
        0.025399978 * p10(15), 0.025399978 * p10(10), 0.025399978 * p10(9), 0.02539978 * p10(6),
        25.399978, 2.5399978, 0.025399978, 2.5399978e-05,
    });
    // clang-format on
    // From 10, international nautical mile.
    // clang-format off
    set_row<N>(m, 10, {
        874961.3879, 72913.44897, 72913.44897 / 12, 72913.44897 / 36, 72913.44897 / 72,
        72913.44897 / 198, 92, 9.2, 72913.44897 / 63360, 72913.44897 / 60000, 1,
        72913.44897 / 72960, 72913.44897 / 72960, 1 / 2.403887689, 1 / 2.999757019, 1852 * p10(15),
        1852 * p10(10), 1852 * p10(9), 1852 * p10(6), 1852000, 185200, 1852, 1.852,
    });
    // clang-format on
    // From 21, metre.
    // clang-format off
    set_row<N>(m, 21, {
        1 / 0.00212, 1000 / 25.399978, 1000 / 304.7997, 1000 / 914.3992, 1000 / 1828.798,
        1000 / 5029.2, 1 / 20.11676, 1 / 201.16778, 1 / 1609.3426, 1 / 1523.999, 1.0 / 1852,
        1 / 1853.15, 1 / 1853.15, 1.0 / 4452, 1 / 5555.55, p10(15), p10(10), p10(9), p10(6), 1000,
        100, 1, 1.0 / 1000,
    });
    // clang-format on
    return m;
}

constexpr Matrix<N> factors = make();

}  // namespace

const FactorTable& length() {
    static const FactorTable table{names, factors};
    return table;
}

}  // namespace vexio::inline conversion::unit_tables
