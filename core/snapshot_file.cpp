#include "core/snapshot_file.h"

namespace vexio::inline core {

Links snapshot_links(SnapshotKind kind) {
    return kind == SnapshotKind::AtExit ? Links::OwnOnly : Links::Follow;
}

SnapshotLoad snapshot_from(FileRead read, const CalcState& state, SnapshotKind kind) {
    if (read.status == ReadStatus::Failed) return {SnapshotStatus::Unreadable, state};
    const bool missing = read.status == ReadStatus::Missing;
    const RecordImage image(kSnapshotRecordSize, std::move(read.bytes));
    std::optional<CalcState> next = read_snapshot(image, state, kind);
    if (!next) return {SnapshotStatus::Unreadable, state};
    return {missing ? SnapshotStatus::Missing : SnapshotStatus::Ok, std::move(*next)};
}

std::optional<std::string> snapshot_with(FileRead old, const CalcState& state, SnapshotKind kind) {
    if (old.status == ReadStatus::Failed) return std::nullopt;
    RecordImage image(kSnapshotRecordSize, std::move(old.bytes));
    write_snapshot(state, image, kind);
    return image.bytes();
}

}  // namespace vexio::inline core
