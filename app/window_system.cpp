/*
 * Tests environment variables in turn, both refusals before either sign of a Wayland session.
 */
#include "app/window_system.h"

namespace vexio::inline app {

bool prefers_xwayland(const QProcessEnvironment& environment) {
    // Being set is enough, even to an empty value.
    if (environment.contains(QStringLiteral("QT_QPA_PLATFORM"))) return false;
    if (environment.value(QStringLiteral("DISPLAY")).isEmpty()) return false;
    return environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland") ||
           !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

}  // namespace vexio::inline app
