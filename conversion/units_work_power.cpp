// Work and power: every pair listed.
#include "conversion/unit_tables.h"

namespace vexio::inline conversion::unit_tables {

namespace {

constexpr std::size_t NW = 8;

constexpr UnitNames work_names[NW] = {
    {"joule", "joule", "joule"}, {"erg", "erg", "erg"}, {"Kgm", "Kgm", "Kgm"},
    {"CVh", "CVh", "CVh"},       {"HPh", "HPh", "HPh"}, {"kWh", "kWh", "kWh"},
    {"kcal", "kcal", "kcal"},    {"BTU", "BTU", "BTU"},
};

// clang-format off
constexpr Matrix<NW> work_factors = {
    // From 0, joule.
    1, p10(7), 1.0197 * p10(-1), 3.7767 * p10(-7), 3.72506136 * p10(-7), 2.7778 * p10(-7),
    2.38845897 * p10(-4), 9.482 * p10(-4),
    // From 1, erg.
    p10(-7), 1, 1.0197 * p10(-8), 3.7767 * p10(-14), 3.72506136 * p10(-14), 2.7778 * p10(-14),
    2.38845897 * p10(-11), 9.482 * p10(-11),
    // From 2, Kgm.
    9.80665, 9.80665 * p10(7), 1, 3.7037 * p10(-6), 3.653078275 * p10(-6), 2.7241 * p10(-6),
    2.34227811 * p10(-3), 9.299 * p10(-3),
    // From 3, CVh. The kcal factor is the CVh-HPh-kcal chain: the value 650.078413
    // once held here was 2.7 % off every other way of reaching kcal.
    2.6478 * p10(6), 2.6478 * p10(13), 2.7 * p10(5), 1, 0.986321747, 7.355 * p10(-1),
    0.986321747 * 6.41186476 * p10(2), 2.5107 * p10(3),
    // From 4, HPh.
    2.68451954 * p10(6), 2.68451954 * p10(13), 2.737448 * p10(5), 1 / 0.986321747, 1,
    7.45699872 * p10(-1), 6.41186476 * p10(2), 2.54443358 * p10(3),
    // From 5, kWh.
    3.6 * p10(6), 3.6 * p10(13), 3.67097837 * p10(5), 1.3596, 1.34102209, 1, 860,
    3.411214163 * p10(3),
    // From 6, kcal.
    4.186 * p10(3), 4.186 * p10(10), 4.26934784 * p10(2), 1.5805 * p10(-3), 1.55960869 * p10(-3),
    1.0 / 860, 1, 3.969202178,
    // From 7, BTU.
    1.05461 * p10(3), 1.05461 * p10(10), 1.07546 * p10(2), 3.983 * p10(-4), 3.93014779 * p10(-4),
    2.93150753 * p10(-4), 2.51939799 * p10(-1), 1,
};
// clang-format on

constexpr std::size_t NP = 5;

constexpr UnitNames power_names[NP] = {
    {"watt", "watt", "watt"}, {"Kgm/s", "Kgm/s", "Kgm/Sekunde"},     {"CV", "CV", "CV"},
    {"HP", "HP", "HP"},       {"kcal/ora", "kcal/h", "kcal/Stunde"},
};

// clang-format off
constexpr Matrix<NP> power_factors = {
    // From 0, watt.
    1, 1.0197 * p10(-1), 1.3596 * p10(-3), 1 / 745.699872, 860.2 / 1000,
    // From 1, Kgm/s.
    9.80665, 1, 1.3333 * p10(-2), 1 / 76.04, 8.43597098,
    // From 2, CV.
    7.355 * p10(2), 75, 1, 0.986321577, 6.325418247 * p10(2),
    // From 3, HP.
    745.69987158, 76.04, 1.013868117, 1, 641.45103,
    // From 4, kcal/h.
    1.1625, 1.1854 * p10(-1), 1.5806 * p10(-3), 1 / 641.45103, 1,
};
// clang-format on

}  // namespace

const FactorTable& work() {
    static const FactorTable table{work_names, work_factors};
    return table;
}

const FactorTable& power() {
    static const FactorTable table{power_names, power_factors};
    return table;
}

}  // namespace vexio::inline conversion::unit_tables
