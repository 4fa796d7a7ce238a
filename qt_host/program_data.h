#pragma once

#include <QString>

namespace vexio::inline qt_host {

// The folder of the program's own files (default sounds, help pages,
// pictures): <bin>/../share/vexio when installed, else the source tree's data
// folder. Empty when neither exists.
QString program_data_directory();

}  // namespace vexio::inline qt_host
