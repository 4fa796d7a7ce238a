/*
 * Moves the calculator's state between a CalcState and a file of records. Loading and saving both
 * begin by reading the whole file into a RecordImage: loading maps that image to a new state,
 * while saving writes the state over it and replaces the file with the result.
 */
#include "core/snapshot_file.h"

#include "core/file_store.h"

namespace vexio::inline core {

namespace {

// The snapshot written at exit lives in the program's data folder.
Links links_of(SnapshotKind kind) {
    return kind == SnapshotKind::AtExit ? Links::OwnOnly : Links::Follow;
}

}  // namespace

SnapshotLoad load_snapshot(const std::filesystem::path& file, const CalcState& state,
                           SnapshotKind kind) {
    FileRead read = read_whole_file(file, kMaxReadBytes, links_of(kind));
    if (read.status == ReadStatus::Failed) return {SnapshotStatus::Unreadable, state};
    const bool missing = read.status == ReadStatus::Missing;
    const RecordImage image(kSnapshotRecordSize, std::move(read.bytes));
    std::optional<CalcState> next = read_snapshot(image, state, kind);
    if (!next) return {SnapshotStatus::Unreadable, state};
    return {missing ? SnapshotStatus::Missing : SnapshotStatus::Ok, std::move(*next)};
}

bool save_snapshot(const std::filesystem::path& file, const CalcState& state, SnapshotKind kind) {
    FileRead old = read_whole_file(file, kMaxReadBytes, links_of(kind));
    // The old bytes are the base of the new image, so saving after a failed read would lose the
    // records that write_snapshot leaves alone.
    if (old.status == ReadStatus::Failed) return false;
    RecordImage image(kSnapshotRecordSize, std::move(old.bytes));
    write_snapshot(state, image, kind);
    return replace_file(file, image.bytes(), links_of(kind));
}

}  // namespace vexio::inline core
