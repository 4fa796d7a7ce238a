#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vexio::inline qt_host {
class QtHost;
}  // namespace vexio::inline qt_host

namespace vexio::inline app {

// The desktop session ending ends the program the way its own exit does, so that the settings
// and the state saved at exit are written, once: a termination, hang-up or interrupt signal
// (taken through the event loop, never inside the signal handler), the session manager's
// request to save before logout, the application being told to quit, and a lost display (the
// window system's plugin exits the process at once; the state is saved as it exits).
class SessionEnd : public QObject {
  public:
    // end_program: the program's own exit in its windows' models; `host` runs it between events.
    SessionEnd(QtHost& host, std::function<void()> end_program);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

  private:
    void end();
    void signalled();
    friend void end_on_exit();

    QtHost& host_;
    std::function<void()> end_program_;
    int signal_pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vexio::inline app
