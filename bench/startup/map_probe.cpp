// Starts a program under X and reports how long it took until its first
// top-level window was mapped, and its peak resident memory.
//
//   startup_map_probe [--settle-ms N] PROGRAM [ARGS...]
//
// Prints "ms=<milliseconds> rss_kb=<peak RSS>" and exits 0, or exits 1 when
// the program ended or showed nothing within 20 s. The program is stopped
// with SIGTERM N ms (default 300) after its window appeared.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

bool wait_for_map(xcb_connection_t* c, xcb_window_t root, pid_t child) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                reinterpret_cast<xcb_map_notify_event_t*>(e)->event == root;
            std::free(e);
            if (mapped) return true;
        }
        if (xcb_connection_has_error(c)) return false;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return false;
        poll(&pfd, 1, 5);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int settle_ms = 300;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--settle-ms") == 0) {
        settle_ms = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--settle-ms N] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[first], argv + first);
        _exit(127);
    }
    const bool shown = wait_for_map(c, root, child);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (shown) std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    xcb_disconnect(c);
    if (!shown) {
        std::fprintf(stderr, "%s showed no window\n", argv[first]);
        return 1;
    }
    std::printf("ms=%.1f rss_kb=%ld\n", ms, usage.ru_maxrss);
    return 0;
}
