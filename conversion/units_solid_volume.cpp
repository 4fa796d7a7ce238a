// Solid volume: every pair listed.
#include "conversion/unit_tables.h"

namespace vexio::inline conversion::unit_tables {

namespace {

constexpr std::size_t N = 6;

constexpr UnitNames names[N] = {
    {"Pollice cubo", "cubic Inch", "Kubikinch"},
    {"Piede cubo", "cubic Foot", "Kubikfoot"},
    {"Yarda cubica", "cubic Yard", "Kubikyard"},
    {"Register-ton (stazza navi)", "Register-ton (tonnage)", "Register-ton (Netregistertonne)"},
    {"centimetro cubico", "cubic centimeter", "Kubikzentimeter"},
    {"metro cubico", "cubic meter", "Kubikmeter"},
};

// clang-format off
constexpr Matrix<N> factors = {
    // From 0, cubic inch.
    1, 1.0 / 1728, 1.0 / 46656, 1.0 / 172800, 16.387064, 1.6387064e-05,
    // From 1, cubic foot.
    1728, 1, 1.0 / 27, 0.01, 0.0283168466 * p10(6), 0.0283168466,
    // From 2, cubic yard.
    46656, 27, 1, 0.27, 764554.858, 0.764554858,
    // From 3, register ton.
    172800, 100, 100.0 / 27, 1, 2832000, 2.832,
    // From 4, cubic centimetre.
    1 / 16.387, 1.0 / 28317, 1.0 / 764600, 1.0 / 2832000, 1, 1.0 / 1000000,
    // From 5, cubic metre.
    61023.7441, 35.3146667, 1.30795062, 0.353146667, 1000000, 1,
};
// clang-format on

}  // namespace

const FactorTable& solid_volume() {
    static const FactorTable table{names, factors};
    return table;
}

}  // namespace vexio::inline conversion::unit_tables
