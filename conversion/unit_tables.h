#pragma once

#include <array>
#include <cstddef>

#include "conversion/units.h"

// Helpers for writing the factor tables as data, and the tables themselves.
namespace vexio::inline conversion::unit_tables {

// 10^k, exact for 0 <= k <= 22; a negative k divides by the exact power, so the
// result is the double nearest to 10^k.
constexpr double p10(int k) {
    double r = 1;
    for (int i = 0; i < (k < 0 ? -k : k); ++i)
        r *= 10;
    return k < 0 ? 1 / r : r;
}

// b^k for a small whole k >= 0, multiplied out left to right.
constexpr double pw(double b, int k) {
    double r = 1;
    for (int i = 0; i < k; ++i)
        r *= b;
    return r;
}

// A size in a metric base unit: value × 10^exp. Sizes given as powers of ten
// keep their exponent apart so that ratios scale by exact powers.
struct Metric {
    double value = 0;
    int exp = 0;
};

// How many b make one a.
constexpr double metric_ratio(Metric a, Metric b) {
    const double r = a.value / b.value;
    const int k = a.exp - b.exp;
    return k >= 0 ? r * p10(k) : r / p10(-k);
}

template <std::size_t N>
using Row = std::array<double, N>;

template <std::size_t N>
using Matrix = std::array<double, N * N>;

// Fills the whole matrix from a rule(from, to).
template <std::size_t N, class Rule>
constexpr Matrix<N> by_rule(Rule rule) {
    Matrix<N> m{};
    for (std::size_t a = 0; a < N; ++a)
        for (std::size_t b = 0; b < N; ++b)
            m[a * N + b] = a == b ? 1 : rule(a, b);
    return m;
}

// Replaces one source row with a listed one.
template <std::size_t N>
constexpr void set_row(Matrix<N>& m, std::size_t from, const Row<N>& row) {
    for (std::size_t b = 0; b < N; ++b)
        m[from * N + b] = row[b];
}

const FactorTable& length();
const FactorTable& area();
const FactorTable& solid_volume();
const FactorTable& liquid_capacity();
const FactorTable& dry_capacity();
const FactorTable& weight();
const FactorTable& speed();
const FactorTable& work();
const FactorTable& power();
const FactorTable& pressure();

}  // namespace vexio::inline conversion::unit_tables
