/*
 * Joins the file service to the record layouts: bytes are read up to a size limit, and a write
 * builds the new content from the old bytes and the state, then replaces the file.
 */
#include "session/state_files.h"

#include <optional>
#include <string>

namespace vexio::inline session {

void read_settings(FileSystem& files, const std::filesystem::path& file, CalcState& state) {
    // Two arguments select the overload that takes the bytes read, so this does not call itself.
    vexio::read_settings(files.read_file(file, kMaxReadBytes, kSettingsLinks), state);
}

bool write_setting(FileSystem& files, const std::filesystem::path& file, SettingsRecord record,
                   const CalcState& state) {
    const std::optional<std::string> bytes =
        settings_with(files.read_file(file, kMaxReadBytes, kSettingsLinks), record, state);
    // With no content built, replace_file is not called and the result is false.
    return bytes && files.replace_file(file, *bytes, kSettingsLinks);
}

SnapshotLoad load_snapshot(FileSystem& files, const std::filesystem::path& file,
                           const CalcState& state, SnapshotKind kind) {
    return snapshot_from(files.read_file(file, kMaxReadBytes, snapshot_links(kind)), state, kind);
}

bool save_snapshot(FileSystem& files, const std::filesystem::path& file, const CalcState& state,
                   SnapshotKind kind) {
    // The old bytes are read first because the records not written are carried over from them.
    const std::optional<std::string> bytes =
        snapshot_with(files.read_file(file, kMaxReadBytes, snapshot_links(kind)), state, kind);
    return bytes && files.replace_file(file, *bytes, snapshot_links(kind));
}

}  // namespace vexio::inline session
