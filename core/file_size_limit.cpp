#include "core/file_size_limit.h"

#include <csignal>

namespace vexio::inline core {

namespace {

void ignore(int) {}

}  // namespace

void fail_writes_past_the_size_limit() {
    // Caught rather than ignored, so that the programs this one starts get the
    // system's usual behaviour back.
    struct sigaction action {};
    action.sa_handler = ignore;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace vexio::inline core
