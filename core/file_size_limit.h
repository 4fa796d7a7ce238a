#pragma once

namespace vexio::inline core {

// Makes a write past the file-size limit (ulimit -f) fail as on a full disk,
// so that the save is refused and the old file stays, instead of the signal
// the system sends ending the program with everything since the last save.
// Called once at start, before any file is written.
void fail_writes_past_the_size_limit();

}  // namespace vexio::inline core
