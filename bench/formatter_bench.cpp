// The main display formatter against snprintf("%.*f") on the same values, with the heap
// allocations made per call.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/display_formatter.h"

namespace {

// Calls to the operator new below, from anywhere in the process. Memory taken by calling malloc
// directly does not show here.
long long g_allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would pass for a failure here, while operator new must give
    // a real pointer even for size 0.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// GCC takes the free below for a mismatch with operator new, not seeing that new is ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may call this form when it knows the size; free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

struct Case {
    double value;
    int decimals;
};

// What a user's display sees: whole numbers, money, small and large magnitudes, negatives.
const std::vector<Case>& cases() {
    // Built on the first call. The benchmarks call cases() ahead of their loops, so the table's
    // own allocation is never counted.
    static const std::vector<Case> all = {
        {42, 2},
        {1234567, 0},
        {19.99, 2},
        {1234.56, 2},
        {-250.75, 2},
        {100000, 2},
        {3.14159265358979, 4},
        {2.718281828, 9},
        {0.000123, 2},
        {1e-7, 4},
        {-0.5, 1},
        {6.02214076e23, 2},
        {1.5e20, 3},
        {-987654.321, 3},
        {0.1 + 0.2, 2},
        {7, 0},
        {-42, 0},
        {99.5, 1},
        {12345.678, 2},
        {0, 2},
        {999999999999.99, 2},
        {12345678901, 9},
    };
    return all;
}

constexpr vexio::NumberFormat kEnglish{U',', U'.'};

// Turns the totals into averages per call; valid only once the loop has ended and iterations() is
// final.
void report(benchmark::State& state, long long allocations, long long long_results) {
    const auto calls = static_cast<double>(state.iterations());
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / calls;
    state.counters["over15_per_call"] = static_cast<double>(long_results) / calls;
}

void BM_DisplayFormatString(benchmark::State& state) {
    const auto& all = cases();
    std::size_t i = 0;
    long long allocations = 0, long_results = 0;
    for (auto _ : state) {
        // Walks the 22 cases in order and starts again after the last, so each run mixes short and
        // long results.
        const Case& c = all[i++ % all.size()];
        const long long before = g_allocations;
        // The fourth argument shrinks as the decimals grow: 15 for 2 decimals, 8 for 9.
        std::string text =
            vexio::display_format(c.value, c.decimals, false, 17 - c.decimals, 5, kEnglish);
        benchmark::DoNotOptimize(text.data());
        if (text.size() > 15) ++long_results;
        text = std::string();
        // Adding the difference for this call keeps out allocations made between iterations.
        allocations += g_allocations - before;
    }
    report(state, allocations, long_results);
}
BENCHMARK(BM_DisplayFormatString);

// The same walk through member_format_text, which takes its formatter from kMainDisplayFormatter
// and returns a DisplayText instead of a std::string.
void BM_DisplayFormatText(benchmark::State& state) {
    const auto& all = cases();
    const auto& member = vexio::kMainDisplayFormatter;
    std::size_t i = 0;
    long long allocations = 0, long_results = 0;
    for (auto _ : state) {
        const Case& c = all[i++ % all.size()];
        const long long before = g_allocations;
        const vexio::DisplayText text =
            vexio::member_format_text(c.value, member, c.decimals, false, kEnglish);
        benchmark::DoNotOptimize(text.data);
        if (text.size > 15) ++long_results;
        allocations += g_allocations - before;
    }
    report(state, allocations, long_results);
}
BENCHMARK(BM_DisplayFormatText);

void BM_Snprintf(benchmark::State& state) {
    const auto& all = cases();
    std::size_t i = 0;
    long long allocations = 0, long_results = 0;
    // One buffer serves every call, with ample room: the longest result, 6.02214076e23 with 2
    // decimals, takes 27 characters.
    char buf[512];
    for (auto _ : state) {
        const Case& c = all[i++ % all.size()];
        const long long before = g_allocations;
        const int n = std::snprintf(buf, sizeof buf, "%.*f", c.decimals, c.value);
        benchmark::DoNotOptimize(buf);
        // n leaves out the terminating null. Three of the 22 cases pass 15 (27, 25 and 21
        // characters), while 999999999999.99 has exactly 15, so whole rounds average 3/22, about
        // 0.14.
        if (n > 15) ++long_results;
        allocations += g_allocations - before;
    }
    report(state, allocations, long_results);
}
BENCHMARK(BM_Snprintf);

}  // namespace

BENCHMARK_MAIN();
