// Weight: pairwise factors. The English units convert among themselves by their
// exact counts of troy grains; with a metric unit on either side through grams.
#include "conversion/unit_tables.h"

namespace vexio::inline conversion::unit_tables {

namespace {

constexpr std::size_t N = 17;

constexpr UnitNames names[N] = {
    {"Troygrain (per preziosi)", "Troygrain", "Troygrain"},
    {"Dramma", "Dram", "Dram"},
    {"Oncia troy", "Ounce troy", "Ounce troy"},
    {"Libbra troy", "Pound troy", "Pound troy"},
    {"Oncia", "Ounce", "Ounce"},
    {"Libbra", "Pound", "Pound"},
    {"Stone", "Stone", "Stone"},
    {"Quarter (inglese)", "Quarter (english)", "Quarter (englisch)"},
    {"Quarter (americano)", "Quarter (american)", "Quarter (amerikanisch)"},
    {"Cwt (Centale o quintale inglese)", "english Cwt (hundredweight)",
     "englisch Cwt (Hundredweight)"},
    {"Cwt (Centale o quintale americano)", "american Cwt (hundredweight)",
     "amerikanisch Cwt (Hundredweight)"},
    {"Tonnellata corta (americana)", "short Ton (american)", "short Ton (amerikanisch)"},
    {"Tonnellata lunga (inglese)", "(long) Ton (english)", "(long) Ton (englisch)"},
    {"Grammo", "Gram", "Gramm"},
    {"Chilogrammo", "Kilogram", "Kilogramm"},
    {"Quintale (metrico)", "Quintal (metric)", "Doppelzentner"},
    {"Tonnellata", "Tonn (metric)", "Tonne (metrisch)"},
};

// Troy grains per unit for the English units; 0 for the metric ones.
constexpr double grains[N] = {
    1,      27.3438, 480,      5760,     437.5, 7000, 98000, 196000, 175000,
    784000, 700000,  14000000, 15680000, 0,     0,    0,     0,
};

// Grams per unit, the constants of the gram row.
constexpr Metric grams[N] = {
    {0.064799},  {1.77185},  {31.103496}, {373.342},  {28.34953}, {453.59243},
    {6350.29},   {12700.59}, {11399},     {50802.35}, {45359},    {907185.3},
    {1016047.1}, {1, 0},     {1, 3},      {1, 5},     {1, 6},
};

constexpr double rule(std::size_t a, std::size_t b) {
    if (grains[a] != 0 && grains[b] != 0) return grains[a] / grains[b];
    return metric_ratio(grams[a], grams[b]);
}

constexpr Matrix<N> make() {
    Matrix<N> m = by_rule<N>(rule);
    // From 0, troy grain.
    // clang-format off
    set_row<N>(m, 0, {
        1, 1 / 27.3438, 1.0 / 480, 1.0 / 5760, 16.0 / 7000, 1.0 / 7000, 1.0 / 98000, 1.0 / 196000,
        1.0 / 175000, 1.0 / 784000, 1.0 / 700000, 1.0 / 14000000, 1.0 / 15680000, 0.064799,
        0.064799 / 1000, 0.064799 / 100000, 0.064799 / 1000000,
    });
    // clang-format on
    // From 5, pound.
    // clang-format off
    set_row<N>(m, 5, {
        7000, 7000 / 27.3438, 84000.0 / 5760, 7000.0 / 5760, 16, 1, 1.0 / 14, 1.0 / 28, 1.0 / 25,
        1.0 / 112, 1.0 / 100, 1.0 / 2000, 1.0 / 2240, 453.59243, 453.59243 / 1000,
        453.59243 / 100000, 453.59243 / 1000000,
    });
    // clang-format on
    // From 13, gram.
    // clang-format off
    set_row<N>(m, 13, {
        1 / 0.064799, 1 / 1.77185, 1 / 31.103496, 1 / 373.342, 1 / 28.34953, 1 / 453.59243,
        1 / 6350.29, 1 / 12700.59, 1.0 / 11399, 1 / 50802.35, 1.0 / 45359, 1 / 907185.3,
        1 / 1016047.1, 1, 1.0 / 1000, 1.0 / 100000, 1.0 / 1000000,
    });
    // clang-format on
    return m;
}

constexpr Matrix<N> factors = make();

}  // namespace

const FactorTable& weight() {
    static const FactorTable table{names, factors};
    return table;
}

}  // namespace vexio::inline conversion::unit_tables
