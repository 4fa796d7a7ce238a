/*
 * Feeds arbitrary bytes, wrapped as a record image, to the settings reader, so that a crash while
 * reading them shows up.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexio::CalcState state;
    vexio::read_settings(vexio::RecordImage(vexio::kSettingsRecordSize,
                                            std::string(reinterpret_cast<const char*>(data), size)),
                         state);
    return 0;
}
