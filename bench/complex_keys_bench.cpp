// The 24 trigonometric and hyperbolic keys of the complex window, each on a
// few arguments in the four quadrants, without the entry texts.
#include <benchmark/benchmark.h>

#include "complex/complex_functions.h"

namespace vexio {
namespace {

struct Argument {
    double a, b;
};

const Argument arguments[] = {{0.5, 0.3}, {-2.0, 1.2}, {-0.6, -0.2}, {2.2, -1.7}, {3.1, 0}};

void function_key(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (const Argument& z : arguments) {
            const FunctionValue f = function_value(index, z.a, z.b, polar_of_rectangular(z.a, z.b));
            benchmark::DoNotOptimize(f);
        }
    }
}

BENCHMARK(function_key)->DenseRange(0, function_key_count - 1);

}  // namespace
}  // namespace vexio

BENCHMARK_MAIN();
