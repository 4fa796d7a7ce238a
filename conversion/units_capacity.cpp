// Liquid and dry capacity: pairwise factors. Within the English and within the
// American units the ratios are exact; between the two systems they go through
// the bridge constants; with litres on either side through each unit's litres.
#include "conversion/unit_tables.h"

namespace vexio::inline conversion::unit_tables {

namespace {

// Liquid capacity.

constexpr std::size_t NL = 13;

constexpr UnitNames liquid_names[NL] = {
    {"Gill (inglese)", "Gill (english)", "Gill (englisch)"},
    {"Pinta (inglese)", "Pint (english)", "Pint (englisch)"},
    {"Quarto (inglese)", "Quart (english)", "Quart (englisch)"},
    {"Gallone inglese (Imperial gallon)", "Gallon (Imperial gallon)",
     "englisch Gallon (Imperial Gallon)"},
    {"Barile (inglese)", "Barrel (english)", "Barrel (englisch)"},
    {"Gill (americano)", "Gill (american)", "Gill (amerikanisch)"},
    {"Pinta (americana)", "Pint (american)", "Pint (amerikanisch)"},
    {"Quarto (americano)", "Quart (american)", "Quart (amerikanisch)"},
    {"Gallone (americano)", "Gallon (american)", "Gallon (amerikanisch)"},
    {"Barile (americano)", "Barrel (american)", "Barrel (amerikanisch)"},
    {"Hogshead (americano)", "Hogshead (american)", "Hogshead (amerikanisch)"},
    {"Litro", "Liter", "Liter"},
    {"Ettolitro", "Hectoliter", "Hektoliter"},
};

enum System { English, American, Metric_ };

constexpr System liquid_system[NL] = {English,  English,  English,  English,  English,
                                      American, American, American, American, American,
                                      American, Metric_,  Metric_};

// English units in English gills, American units in American gills.
constexpr double liquid_gills[NL] = {1, 4, 8, 32, 1152, 1, 4, 8, 32, 1008, 2016, 0, 0};

// American gills per English gill.
constexpr double english_to_american = 1.200760778;

// An American unit in English gills: its size in the matching English unit
// (by the reverse constant of gills, pints, quarts or gallons) times that unit's gills.
constexpr double american_in_english_gills[NL] = {
    0,
    0,
    0,
    0,
    0,
    0.83280535,
    0.832761382 * 4,
    0.83272857 * 8,
    0.832578238 * 32,
    31.5 * 0.832578238 * 32,
    63 * 0.832578238 * 32,
    0,
    0,
};

constexpr Metric liquid_litres[NL] = {
    {0.14205}, {0.56823}, {1.13646}, {4.545963}, {163.65}, {0.1183}, {0.4732},
    {0.9464},  {3.7853},  {119.22},  {238.45},   {1, 0},   {1, 2},
};

constexpr double liquid_rule(std::size_t a, std::size_t b) {
    const System sa = liquid_system[a], sb = liquid_system[b];
    if (sa == Metric_ || sb == Metric_) return metric_ratio(liquid_litres[a], liquid_litres[b]);
    if (sa == sb) return liquid_gills[a] / liquid_gills[b];
    if (sa == English) return liquid_gills[a] * english_to_american / liquid_gills[b];
    return american_in_english_gills[a] / liquid_gills[b];
}

constexpr Matrix<NL> make_liquid() {
    Matrix<NL> m = by_rule<NL>(liquid_rule);
    // From 0, English gill.
    set_row<NL>(
        m, 0,
        {1, 1.0 / 4, 1.0 / 8, 1.0 / 32, 1.0 / 1152, 1.200760778, 1.200760778 / 4, 1.200760778 / 8,
         1.200760778 / 32, 1.200760778 / 1008, 1.200760778 / 2016, 0.14205, 0.0014205});
    // From 11, litre.
    // clang-format off
    set_row<NL>(m, 11, {
        1 / 0.14205, 1 / 0.56823, 1 / 1.13646, 1 / 4.545963, 1 / 163.65, 1 / 0.1183, 1 / 0.4732,
        1 / 0.9464, 1 / 3.7853, 1 / 119.22, 1 / 238.45, 1, 0.01,
    });
    // clang-format on
    return m;
}

constexpr Matrix<NL> liquid_factors = make_liquid();

// Dry capacity.

constexpr std::size_t ND = 14;

constexpr UnitNames dry_names[ND] = {
    {"Gill (inglese)", "Gill (english)", "Gill (englisch)"},
    {"Pinta (inglese)", "Pint (english)", "Pint (englisch)"},
    {"Quarto (inglese)", "Quart (english)", "Quart (englisch)"},
    {"Gallone (Imperial gallon)", "Gallon (Imperial gallon)", "englisch Gallon (Imperial Gallon)",
     "englisch Gallon (Imperial gallon)"},
    {"Peck (inglese)", "Peck (english)", "Peck (english)"},
    {"Staio (Bushel inglese)", "Bushel (english)", "Bushel (englisch)"},
    {"Quarter (inglese)", "Quarter (english)", "Quarter (englisch)"},
    {"Last", "Last", "Last"},
    {"Pinta (americana)", "Pint (american)", "Pint (amerikanisch)"},
    {"Quarto (americano)", "Quart (american)", "Quart (amerikanisch)"},
    {"Peck (americano)", "Peck (american)", "Peck (amerikanisch)"},
    {"Staio (Bushel americano)", "Bushel (american)", "Bushel (amerikanisch)"},
    {"Litro", "Liter", "Liter"},
    {"Ettolitro", "Hectoliter", "Hektoliter"},
};

constexpr System dry_system[ND] = {English,  English,  English, English,  English,
                                   English,  English,  English, American, American,
                                   American, American, Metric_, Metric_};

// English units in English gills, American units in American dry pints.
constexpr double dry_measure[ND] = {1, 4, 8, 32, 64, 256, 2048, 20480, 1, 2, 16, 64, 0, 0};

// American dry pints per English gill, both ways.
constexpr double gill_to_american_pint = 0.257991282;

constexpr Metric dry_litres[ND] = {
    {0.14205}, {0.56823}, {1.13646}, {4.545963}, {9.0917},  {36.366}, {290.935},
    {2909.35}, {0.5506},  {1.1012},  {8.8096},   {35.2383}, {1, 0},   {1, 2},
};

constexpr double dry_rule(std::size_t a, std::size_t b) {
    const System sa = dry_system[a], sb = dry_system[b];
    if (sa == Metric_ || sb == Metric_) return metric_ratio(dry_litres[a], dry_litres[b]);
    if (sa == sb) return dry_measure[a] / dry_measure[b];
    if (sa == English) return dry_measure[a] * gill_to_american_pint / dry_measure[b];
    return dry_measure[a] / gill_to_american_pint / dry_measure[b];
}

constexpr Matrix<ND> make_dry() {
    Matrix<ND> m = by_rule<ND>(dry_rule);
    // From 0, English gill.
    set_row<ND>(
        m, 0,
        {1, 1.0 / 4, 1.0 / 8, 1.0 / 32, 1.0 / 64, 1.0 / 256, 1.0 / 2048, 1.0 / 20480, 0.257991282,
         0.257991282 / 2, 1 / 62.01159944, 1 / 248.0696938, 0.14205, 0.0014205});
    // From 12, litre.
    set_row<ND>(
        m, 12,
        {1 / 0.14205, 1 / 0.56823, 1 / 1.13646, 1 / 4.545963, 1 / 9.0917, 1 / 36.366, 1 / 290.935,
         1 / 2909.35, 1 / 0.5506, 1 / 1.1012, 1 / 8.8096, 1 / 35.2383, 1, 0.01});
    return m;
}

constexpr Matrix<ND> dry_factors = make_dry();

}  // namespace

const FactorTable& liquid_capacity() {
    static const FactorTable table{liquid_names, liquid_factors};
    return table;
}

const FactorTable& dry_capacity() {
    static const FactorTable table{dry_names, dry_factors};
    return table;
}

}  // namespace vexio::inline conversion::unit_tables
