#pragma once

#include <optional>
#include <string>

#include "core/file_read.h"
#include "core/snapshot.h"

namespace vexio::inline core {

inline constexpr const char* kExitSnapshotName = "vexio.95d";

enum class SnapshotStatus { Ok, Missing, Unreadable };

struct SnapshotLoad {
    SnapshotStatus status = SnapshotStatus::Missing;
    CalcState state;  // the state read; the given state unchanged unless Ok
};

// How a snapshot's file takes links: the exit snapshot is a file of the
// program's data folder (Links::OwnOnly); a user snapshot follows them.
Links snapshot_links(SnapshotKind kind);

// A snapshot read over `state`. A missing file reads every field as zero or
// empty. An unreadable file (not a regular file, cut inside a value, a text
// length that does not fit, a number that is NaN or infinite) leaves the state
// as it was.
SnapshotLoad snapshot_from(FileRead read, const CalcState& state, SnapshotKind kind);

// The file's bytes with the snapshot written, keeping the bytes of the records
// the map does not write; nothing when the old file could not be read, which
// is then left as it was.
std::optional<std::string> snapshot_with(FileRead old, const CalcState& state, SnapshotKind kind);

}  // namespace vexio::inline core
