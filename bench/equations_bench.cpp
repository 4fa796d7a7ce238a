// The equation solver on quartics of every kind: well separated real roots,
// two complex pairs, a repeated complex pair and widely spread scales.
#include <benchmark/benchmark.h>

#include "equations/polynomial_roots.h"

namespace vexio {
namespace {

// Coefficients a to e of 0 = a + bx + cx² + dx³ + ex⁴.
const Coefficients four_real_roots{24, -50, 35, -10, 1};  // 1, 2, 3, 4
const Coefficients two_pairs{1, 2, 3, 4, 5};              // no real root
const Coefficients repeated_pair{4, -8, 8, -4, 1};        // (x² - 2x + 2)²
const Coefficients repeated_i{1, 0, 2, 0, 1};             // (x² + 1)²
const Coefficients spread{1, 1e-3, 1e3, 1e-3, 1e-9};      // pairs of modulus 1e6 and 0.03
const Coefficients triple_real_root{-2, 5, -3, -1, 1};    // (x - 1)³(x + 2)

void solve(benchmark::State& state, const Coefficients& k) {
    for (auto _ : state) {
        PolynomialRoots r = solve_polynomial(k);
        benchmark::DoNotOptimize(r);
    }
}

BENCHMARK_CAPTURE(solve, four_real_roots, four_real_roots);
BENCHMARK_CAPTURE(solve, two_pairs, two_pairs);
BENCHMARK_CAPTURE(solve, repeated_pair, repeated_pair);
BENCHMARK_CAPTURE(solve, repeated_i, repeated_i);
BENCHMARK_CAPTURE(solve, spread, spread);
BENCHMARK_CAPTURE(solve, triple_real_root, triple_real_root);

}  // namespace
}  // namespace vexio

BENCHMARK_MAIN();
