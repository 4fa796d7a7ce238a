#pragma once

#include <filesystem>
#include <optional>

#include "core/snapshot.h"

namespace vexio::inline core {

inline constexpr const char* kExitSnapshotName = "vexio.95d";

enum class SnapshotStatus { Ok, Missing, Unreadable };

struct SnapshotLoad {
    SnapshotStatus status = SnapshotStatus::Missing;
    CalcState state;  // the state read; the given state unchanged unless Ok
};

// The exit snapshot is a file of the program's data folder and takes links as
// Links::OwnOnly; a user snapshot follows them (see file_store.h).

// Reads a snapshot file over `state`. A missing file reads every field as zero
// or empty. An unreadable file (not a regular file, cut inside a value, a text
// length that does not fit, a number that is NaN or infinite) leaves the state
// as it was.
SnapshotLoad load_snapshot(const std::filesystem::path& file, const CalcState& state,
                           SnapshotKind kind);

// Writes a snapshot, keeping the bytes of the records the map does not write;
// the old file stays as it was when the write fails.
bool save_snapshot(const std::filesystem::path& file, const CalcState& state, SnapshotKind kind);

}  // namespace vexio::inline core
