#pragma once

#include <QStringList>
#include <optional>

namespace vexio::inline app {

// Reads the desktop program's command line before any window opens. Returns
// the exit status when the line asks the program to end (--help and --version
// print and give 0; a line it cannot read gives 2 with a message on standard
// error), or nothing when the program is to run. Qt's own options (-style,
// -platform, …) are let through for the application object.
std::optional<int> command_line_exit(const QStringList& arguments);

}  // namespace vexio::inline app
