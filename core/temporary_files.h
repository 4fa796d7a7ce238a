#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace vexio::inline core {

// A save writes its new file under a hidden name beside the file it replaces,
// a name that tells the writer: ".NAME.PID-N-XXXX.tmp" for the file NAME.
std::string temporary_name(std::string_view target_name);

// The writer's process in a name of that form; nothing for any other name.
std::optional<pid_t> temporary_writer(std::string_view name);

// Removes from a folder the new files of saves that ended before putting them
// in place (a crash, a kill): only names of the form above, only this user's
// regular files, only when their writer has ended and they have rested a minute.
void remove_stale_temporaries(int dir_fd);

}  // namespace vexio::inline core
