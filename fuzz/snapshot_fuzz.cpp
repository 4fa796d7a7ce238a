#include <cstddef>
#include <cstdint>
#include <string>

#include "core/snapshot.h"

// Any file content must read as a state or as "unreadable", never crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vexio::RecordImage image(vexio::kSnapshotRecordSize,
                                   std::string(reinterpret_cast<const char*>(data), size));
    const vexio::CalcState before;
    (void)vexio::read_snapshot(image, before, vexio::SnapshotKind::AtExit);
    (void)vexio::read_snapshot(image, before, vexio::SnapshotKind::User);
    return 0;
}
