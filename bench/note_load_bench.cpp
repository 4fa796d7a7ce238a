// How long a note takes to appear in the notepad on the desktop, and what the program costs while
// it sits idle with that note shown (the caret blinking). Runs on whatever QT_QPA_PLATFORM names;
// offscreen draws as a desktop does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "files/notepad_window.h"
#include "forms/window_names.h"
#include "memory_platform/fake_platform.h"
#include "program/program_windows.h"
#include "qt_host/qt_host.h"
#include "session/session.h"

namespace {

// A note of about `bytes` in lines of `line_bytes`, words of seven letters.
std::string note_bytes(std::size_t bytes, std::size_t line_bytes) {
    std::string out;
    out.reserve(bytes);
    for (std::size_t i = 1; i <= bytes; ++i) {
        out += i % line_bytes == 0 ? '\n' : i % 8 == 0 ? ' ' : static_cast<char>('a' + i % 23);
    }
    return out;
}

double cpu_seconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// Args: note size in KiB, line length in KiB.
void BM_ShowNote(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 10;
    const std::size_t line = static_cast<std::size_t>(state.range(1)) << 10;
    const std::vector<std::string> lines = vexio::text_lines(note_bytes(bytes, line));
    double idle_cpu = 0;
    double sync_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vexio::FakePlatform platform(QDir::tempPath().toStdString() + "/vexio-note-bench");
        vexio::Session session(platform);
        vexio::register_windows(session);
        vexio::show_notepad(session);
        auto& note = session.desktop.form_as<vexio::NotepadWindow>(vexio::window_names::kNotepad);
        vexio::QtHost host(session.desktop, QString());
        session.desktop.activate(note);
        host.sync();
        if (!QTest::qWaitForWindowActive(host.window(vexio::window_names::kNotepad)))
            state.SkipWithError("the notepad did not become active");
        state.ResumeTiming();

        note.append_lines(lines);
        host.sync();
        QApplication::processEvents();

        state.PauseTiming();
        // What every later event costs while the note is shown: the windows brought in line.
        QElapsedTimer clock;
        clock.start();
        host.sync();
        sync_ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        // Two seconds of nothing but the caret blinking.
        const double before = cpu_seconds();
        QTest::qWait(2000);
        idle_cpu = (cpu_seconds() - before) / 2;
        state.ResumeTiming();
    }
    state.counters["idle_cpu_share"] = idle_cpu;
    state.counters["later_event_ms"] = sync_ms;
}

BENCHMARK(BM_ShowNote)
    ->Args({64 << 10, 1})       // the largest note the reader takes, in lines of 1 KiB
    ->Args({16, 16})            // the longest line the reader takes
    ->Args({64, 64})            // longer lines, which the reader refuses: the caret's cost
    ->Args({1 << 10, 1 << 10})  // grows with the line it blinks in
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
