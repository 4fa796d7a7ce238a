// Key presses on the main window, formatting and redraws included, with the
// registers and memories windows open.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "main_window/main_window.h"
#include "memory_platform/fake_platform.h"
#include "program/program_windows.h"
#include "program/startup.h"
#include "session/session.h"

namespace vexio {
namespace {

using Key = std::pair<std::string, int>;

Key digit(int d) {
    return {"Command1", d};
}

// A long mixed sequence that keeps every value finite and never divides by zero.
std::vector<Key> mixed_sequence() {
    std::vector<Key> keys = {
        {"clx", -1},
        digit(1),
        digit(2),
        digit(10),
        digit(5),
        {"entra", -1},
        digit(3),
        {"moltiplicazione", -1},
        digit(7),
        {"addizione", -1},
        {"sto", -1},
        digit(1),
        {"rcl", -1},
        digit(1),
        {"sottrazione", -1},
        digit(4),
        {"sto", -1},
        {"addizione", -1},
        digit(2),
        digit(9),
        {"divisione", -1},
        {"x_y", -1},
        {"giu", -1},
        {"last", -1},
        digit(6),
        digit(12),
        {"entra", -1},
        digit(2),
        digit(5),
        {"divisione", -1},
        {"sto", -1},
        digit(3),
        {"chx", -1},
        digit(8),
        {"CancUno", -1},
        {"entra", -1},
    };
    return keys;
}

// range(0): 1 with the registers and memories windows open, 0 without them.
void BM_MixedKeys(benchmark::State& state) {
    FakePlatform platform("/tmp");
    Session s(platform);
    register_windows(s);
    start_up(s);
    Form& main = s.desktop.form("form1");
    if (state.range(0) == 1) {
        main.click("regist");
        main.click("memorie");
    }
    const std::vector<Key> keys = mixed_sequence();
    for (auto _ : state) {
        for (const Key& k : keys)
            main.click(k.first, k.second);
        benchmark::DoNotOptimize(s.state.stack_x());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(keys.size()));
    state.counters["registers_shown"] = s.state.registers_shown;
    state.counters["memories_shown"] = s.state.memories_shown;
}
BENCHMARK(BM_MixedKeys)->Arg(1)->Arg(0);

}  // namespace
}  // namespace vexio

BENCHMARK_MAIN();
