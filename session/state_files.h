#pragma once

#include <filesystem>

#include "core/calc_state.h"
#include "core/settings_file.h"
#include "core/snapshot_file.h"
#include "platform/file_system.h"

namespace vexio::inline session {

// The settings file and the snapshots, read and written through the file
// service; their record layouts are core's (settings_file.h, snapshot_file.h).

// Reads the preferences of the settings file into the state (see read_settings).
void read_settings(FileSystem& files, const std::filesystem::path& file, CalcState& state);

// Writes one record from the state, keeping every other byte of the file.
// Returns false when the file could not be written; it is then left as it was.
bool write_setting(FileSystem& files, const std::filesystem::path& file, SettingsRecord record,
                   const CalcState& state);

// Reads a snapshot file over `state` (see snapshot_from).
SnapshotLoad load_snapshot(FileSystem& files, const std::filesystem::path& file,
                           const CalcState& state, SnapshotKind kind);

// Writes a snapshot, keeping the bytes of the records the map does not write;
// the old file stays as it was when the write fails.
bool save_snapshot(FileSystem& files, const std::filesystem::path& file, const CalcState& state,
                   SnapshotKind kind);

}  // namespace vexio::inline session
