// Area: pairwise factors. The English units convert among themselves by exact
// ratios in square inches; everything else goes through square metres. The
// English and German lists show the square mile and the acres the other way round.
#include "conversion/unit_tables.h"

namespace vexio::inline conversion::unit_tables {

namespace {

constexpr std::size_t N = 14;

constexpr UnitNames names[N] = {
    {"Pollici quadrati", "square Inch", "square Inch"},
    {"Piedi quadrati", "square Foot", "square Foot"},
    {"Yarde quadrate", "square Yard", "square Yard"},
    {"Rod (Pole, Perch) quadrato", "square Rod (Pole, Perch)", "square Rod (Pole, Perch)"},
    {"Rood", "Rood", "Rood"},
    {"Miglia quadrate", "square Mile", "square Mile"},
    {"Acri", "Acres", "Acres"},
    {"Are", "Are", "Ar"},
    {"Campo padovano", "Campo padovano", "Campo padovano"},
    {"Campo veneziano", "Campo veneziano", "Campo veneziano"},
    {"Ettari", "Hectares", "Hektar"},
    {"cm quadrati", "square centimeter", "Quadratzentimeter"},
    {"metri quadrati", "square meter", "Quadratmeter"},
    {"Chilometri quadrati", "square kilometer", "Quadratkilometer"},
};

constexpr int english_order[N] = {0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13};

// Square inches per unit for the English units; 0 for the others.
constexpr double square_inches[N] = {
    1, 144, 1296, 39204, 1568160, 4014489600, 6272640, 0, 0, 0, 0, 0, 0, 0,
};

// Square metres per unit.
constexpr Metric square_metres[N] = {
    {6.45159, -4}, {929.028, -4}, {0.836126}, {25.2928}, {1011.712}, {2589982.4}, {4046.8},
    {1, 2},        {3862.6},      {5204.7},   {1, 4},    {1, -4},    {1, 0},      {1, 6},
};

constexpr double rule(std::size_t a, std::size_t b) {
    if (square_inches[a] != 0 && square_inches[b] != 0) return square_inches[a] / square_inches[b];
    return metric_ratio(square_metres[a], square_metres[b]);
}

constexpr Matrix<N> make() {
    Matrix<N> m = by_rule<N>(rule);
    // From 0, square inch.
    set_row<N>(
        m, 0,
        {1, 1.0 / 144, 1.0 / 1296, 1.0 / 39204, 1.0 / 1568160, 1.0 / 4014489600, 1.0 / 6272640,
         6.45159 / pw(100, 3), 0.167027132 / pw(100, 3), 0.123957 / pw(100, 3),
         6.45159 / pw(100, 4), 6.45159, 6.45159 / pw(100, 2), 6.45156 / pw(100000, 2)});
    // From 12, square metre.
    // clang-format off
    set_row<N>(m, 12, {
        pw(100, 2) / 6.45159, 100 / 9.29028, 1 / 0.836126, 1 / 25.2928, 1 / 1011.712, 1 / 2589982.4,
        1 / 4046.87, 1.0 / 100, 1 / 3862.6, 1 / 5204.7, 1.0 / 10000, pw(100, 2), 1, 1 / pw(1000, 2),
    });
    // clang-format on
    return m;
}

constexpr Matrix<N> factors = make();

}  // namespace

const FactorTable& area() {
    static const FactorTable table{names, factors, english_order};
    return table;
}

}  // namespace vexio::inline conversion::unit_tables
