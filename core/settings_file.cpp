#include "core/settings_file.h"

#include "core/file_store.h"
#include "core/language.h"
#include "core/record_image.h"

namespace vexio::inline core {

namespace {

// The integers the file holds for a set flag.
constexpr std::int16_t kUsaDatesSet = 1;
constexpr std::int16_t kSaveOnExitSet = -1;

}  // namespace

void read_settings(const std::filesystem::path& file, CalcState& state) {
    FileRead read = read_whole_file(file, kMaxReadBytes, Links::OwnOnly);
    read_settings(
        RecordImage(kSettingsRecordSize,
                    read.status == ReadStatus::Ok ? std::move(read.bytes) : std::string{}),
        state);
}

void read_settings(const RecordImage& image, CalcState& state) {
    // Only 1 is the USA format; any nonzero saves on exit.
    state.usa_dates = image.get_int16(12).value_or(0) == kUsaDatesSet;
    state.save_on_exit = image.get_int16(13).value_or(0) != 0;
    // Only the three languages the program speaks are kept; anything else ("fr",
    // "IT", an empty record) reads as Italian.
    state.language = language_of(image.get_text(14).value_or(""));
    state.colour = image.get_int16(15).value_or(0);
    state.sound_mode = static_cast<SoundMode>(image.get_int16(16).value_or(0));
}

bool write_setting(const std::filesystem::path& file, SettingsRecord record,
                   const CalcState& state) {
    FileRead old = read_whole_file(file, kMaxReadBytes, Links::OwnOnly);
    if (old.status == ReadStatus::Failed) return false;
    RecordImage image(kSettingsRecordSize, std::move(old.bytes));
    const int n = static_cast<int>(record);
    switch (record) {
        case SettingsRecord::UsaDates:
            image.put_int16(n, state.usa_dates ? kUsaDatesSet : std::int16_t{0});
            break;
        case SettingsRecord::SaveOnExit:
            image.put_int16(n, state.save_on_exit ? kSaveOnExitSet : std::int16_t{0});
            break;
        case SettingsRecord::Language:
            image.put_text(n, language_code(state.language));
            break;
        case SettingsRecord::Colour:
            image.put_int16(n, state.colour);
            break;
        case SettingsRecord::Sound:
            image.put_int16(n, static_cast<std::int16_t>(state.sound_mode));
            break;
    }
    return replace_file(file, image.bytes(), Links::OwnOnly);
}

}  // namespace vexio::inline core
