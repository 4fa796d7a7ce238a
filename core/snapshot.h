#pragma once

#include <vector>

#include "core/calc_state.h"
#include "core/record_image.h"

namespace vexio::inline core {

inline constexpr std::size_t kSnapshotRecordSize = 25;

// The exit snapshot carries every record of the map; a user's snapshot leaves
// out records 1902 to 1914 (R, S, U, V, the colour and the complex memories).
enum class SnapshotKind { AtExit, User };

enum class RecordType { Integer, Double, Text };

// One field of the snapshot at its record number.
struct SnapshotRow {
    int record;
    RecordType type;
    void (*write)(const CalcState&, RecordImage&, int record);
    bool (*read)(const RecordImage&, int record, CalcState&);
};

// Every record of the map, in increasing record order.
const std::vector<SnapshotRow>& snapshot_map();

// Writes the fields into the image; records the map does not list keep their bytes.
void write_snapshot(const CalcState& state, RecordImage& image, SnapshotKind kind);

// Reads the fields from the image into a copy of `state`; the copy is returned
// only when every record could be read and every number is finite, so a bad
// file changes nothing.
std::optional<CalcState> read_snapshot(const RecordImage& image, const CalcState& state,
                                       SnapshotKind kind);

}  // namespace vexio::inline core
