/*
 * Answers platform requests from stored settings and records sounds, messages and help launches in
 * logs instead of performing them. Callers set the date, format and answers beforehand and read
 * the logs afterwards. Only the data directory touches the real disk.
 */
#include "memory_platform/fake_platform.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "memory_platform/english_dates.h"

namespace vexio::inline memory_platform {

FakePlatform::FakePlatform(std::string data_dir) {
    set_data_directory(std::move(data_dir));
}

// Trailing slashes go, but a lone "/" stays: "/tmp/x//" becomes "/tmp/x".
void FakePlatform::set_data_directory(std::string data_dir) {
    data_dir_ = std::move(data_dir);
    while (data_dir_.size() > 1 && data_dir_.back() == '/')
        data_dir_.pop_back();
}

// An unknown name gives no format rather than a default.
std::optional<NumberFormat> FakePlatform::number_format_named(const std::string& name) {
    if (name == "en") return NumberFormat{U',', U'.'};
    if (name == "it") return NumberFormat{U'.', U','};
    return std::nullopt;
}

// A failed creation is not reported; the path is returned either way.
std::string FakePlatform::data_directory() {
    std::error_code ignored;
    std::filesystem::create_directories(data_dir_, ignored);
    return data_dir_;
}

void FakePlatform::play_sound(const std::string& path) {
    // Beeps enter only sounds_, so positions in the two logs need not match.
    sound_paths_.push(path);
    // The log keeps the file name so transcripts do not depend on the directory.
    const auto cut = path.find_last_of("/\\");
    sounds_.push(cut == std::string::npos ? path : path.substr(cut + 1));
}

// A cleared clipboard holds no text at all, which differs from holding an empty string.
void FakePlatform::clipboard_clear() {
    clipboard_.reset();
}

void FakePlatform::clipboard_set_text(const std::string& text) {
    clipboard_ = text;
}

std::optional<std::string> FakePlatform::clipboard_text() {
    return clipboard_;
}

void FakePlatform::beep() {
    sounds_.push("beep");
}

void FakePlatform::message_box(const std::string& text, const std::string& title) {
    messages_.push({text, title, false});
}

// The question is logged even when no answer is queued. Each queued answer serves one box, in the
// order queued.
bool FakePlatform::ask_yes_no(const std::string& text, const std::string& title) {
    messages_.push({text, title, true});
    if (answers_.empty()) return false;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

std::vector<std::string> FakePlatform::message_texts() {
    std::vector<std::string> texts;
    for (const ShownMessage& m : messages_.entries())
        texts.push_back(m.text);
    return texts;
}

std::string FakePlatform::weekday_name(const CivilDate& date) {
    return english_weekday(date);
}

std::string FakePlatform::long_date(const CivilDate& date) {
    return english_long_date(date);
}

}  // namespace vexio::inline memory_platform
