#pragma once

#include <filesystem>
#include <string>

#include "core/calc_state.h"
#include "core/record_image.h"

namespace vexio::inline core {

inline constexpr std::size_t kSettingsRecordSize = 34;
inline constexpr const char* kSettingsFileName = "apb95z.dmc";

// The records of the settings file.
enum class SettingsRecord {
    UsaDates = 12,
    SaveOnExit = 13,
    Language = 14,
    Colour = 15,
    Sound = 16
};

// The settings file lives in the program's data folder: another user's link in
// its place is not read, and a write replaces it with a file of its own.

// Reads records 12 to 16 into the state. A missing file, or a record missing or
// unreadable, gives the default for that preference (off; Italian for the language).
// A language code other than "it", "de" or "en" reads as Italian.
void read_settings(const std::filesystem::path& file, CalcState& state);
void read_settings(const RecordImage& image, CalcState& state);

// Writes one record from the state, keeping every other byte of the file.
// Returns false when the file could not be written; it is then left as it was.
bool write_setting(const std::filesystem::path& file, SettingsRecord record,
                   const CalcState& state);

}  // namespace vexio::inline core
