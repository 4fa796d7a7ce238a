#include "app/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include "qt_host/qt_host.h"

namespace vexio::inline app {

namespace {

constexpr std::array<int, 3> kEndingSignals{SIGTERM, SIGHUP, SIGINT};

// A signal handler and an exit handler can reach nothing else: these are the only places
// they know.
int signal_pipe_input = -1;
SessionEnd* armed_session_end = nullptr;
std::thread::id main_thread;
std::array<struct sigaction, kEndingSignals.size()> previous_actions{};

// Only the pipe is touched here; the event loop does the rest.
void on_signal(int number) {
    const int saved_errno = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const auto written = ::write(signal_pipe_input, &byte, 1);
    errno = saved_errno;
}

}  // namespace

// The window system's plugin ends the process with exit() when the display goes: the state is
// saved from here, on the main thread, in the models alone (no window can be drawn any more).
void end_on_exit() {
    SessionEnd* armed = std::exchange(armed_session_end, nullptr);
    if (!armed || std::this_thread::get_id() != main_thread) return;
    try {
        armed->end_program_();
    } catch (...) {
        // Nothing can be shown now; the process ends either way.
    }
}

SessionEnd::SessionEnd(QtHost& host, std::function<void()> end_program)
    : host_(host), end_program_(std::move(end_program)) {
    if (::pipe2(signal_pipe_, O_CLOEXEC | O_NONBLOCK) == 0) {
        signal_pipe_input = signal_pipe_[1];
        notifier_ = new QSocketNotifier(signal_pipe_[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalled);
        struct sigaction action {};
        action.sa_handler = on_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
            sigaction(kEndingSignals[i], &action, &previous_actions[i]);
    }
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { end(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SessionEnd::end);
    main_thread = std::this_thread::get_id();
    armed_session_end = this;
    static const bool registered = std::atexit(end_on_exit) == 0;
    (void)registered;
}

SessionEnd::~SessionEnd() {
    armed_session_end = nullptr;
    if (signal_pipe_[0] < 0) return;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        sigaction(kEndingSignals[i], &previous_actions[i], nullptr);
    signal_pipe_input = -1;
    delete notifier_;
    ::close(signal_pipe_[0]);
    ::close(signal_pipe_[1]);
}

void SessionEnd::signalled() {
    char bytes[16];
    while (::read(signal_pipe_[0], bytes, sizeof bytes) > 0) {
    }
    end();
}

void SessionEnd::end() {
    // Between events the windows follow, and the program quits once its last window has gone.
    host_.run_between_events(end_program_);
}

}  // namespace vexio::inline app
