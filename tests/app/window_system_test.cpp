/*
 * Checks, over a table of environments, when prefers_xwayland answers true. Each row's variables
 * go into a QProcessEnvironment that starts empty, so the desktop running the tests adds nothing
 * to them.
 */
#include "app/window_system.h"

#include <gtest/gtest.h>

namespace vexio {
namespace {

struct SessionCase {
    const char* name;
    std::initializer_list<std::pair<const char*, const char*>> environment;
    bool xwayland;
};

class WindowSystemTest : public ::testing::TestWithParam<SessionCase> {};

TEST_P(WindowSystemTest, RunsThroughXWaylandOnlyWhereItMust) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : GetParam().environment)
        environment.insert(QLatin1String(name), QLatin1String(value));
    EXPECT_EQ(prefers_xwayland(environment), GetParam().xwayland);
}

// True is wanted only where a variable points to Wayland, DISPLAY is set and QT_QPA_PLATFORM is
// not. The row no_xwayland_server has both Wayland variables but no DISPLAY, hence false.
const SessionCase kSessions[] = {
    {"x11_session", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, false},
    {"wayland_session", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}}, true},
    {"wayland_display_only", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, true},
    {"user_chose_wayland",
     {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
     false},
    {"user_chose_offscreen",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "offscreen"}},
     false},
    {"no_xwayland_server",
     {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}},
     false},
    {"no_session_at_all", {}, false},
};

// Row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Sessions, WindowSystemTest, ::testing::ValuesIn(kSessions),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vexio
