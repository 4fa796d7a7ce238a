#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "memory_platform/recent_log.h"
#include "platform/platform.h"

namespace vexio::inline memory_platform {

// One message box as the user saw it.
struct ShownMessage {
    std::string text;
    std::string title;
    bool question = false;  // a Yes/No box
};

// The Platform kept in memory: a chosen data directory, a clipboard string,
// logs of what the program asked for (sounds, message boxes, help pages),
// scripted answers to Yes/No boxes, a fixed regional format and a fixed date
// and time with English day and month names.
class FakePlatform : public Platform {
  public:
    // The data directory is created when first asked for, like the real one.
    explicit FakePlatform(std::string data_dir);

    // Regional number formats by name: "en" (",", ".") and "it" (".", ",").
    static std::optional<NumberFormat> number_format_named(const std::string& name);

    // Another data directory from now on, as for a second run on a shared one.
    void set_data_directory(std::string data_dir);
    void set_number_format(NumberFormat f) { number_format_ = f; }
    void set_today(CivilDate d) { today_ = d; }
    void set_seconds_since_midnight(int s) { seconds_ = s; }
    // Queues the answer to the next Yes/No box; without one the answer is No.
    void queue_answer(bool yes) { answers_.push_back(yes); }

    // What happened since the last call of the same function, oldest first.
    // Sounds are file names ("tasto.wav") or "beep"; help launches are help file names.
    // Each log keeps the newest kLogLimit entries only, so that a run of any length holds
    // bounded memory; the *_dropped() functions tell how many older ones went.
    static constexpr std::size_t kLogLimit = 10000;
    std::vector<std::string> take_sounds() {
        sound_paths_.clear();
        return sounds_.take();
    }
    std::vector<ShownMessage> take_messages() { return messages_.take(); }
    std::vector<std::string> take_help() { return help_.take(); }
    std::size_t sounds_dropped() { return sounds_.dropped(); }
    std::size_t messages_dropped() { return messages_.dropped(); }
    std::size_t help_dropped() { return help_.dropped(); }
    // The same logs read without taking them.
    const std::vector<std::string>& sounds() { return sounds_.entries(); }
    // Every sound file played since the last take_sounds, by its whole path, oldest first.
    const std::vector<std::string>& sound_paths() { return sound_paths_.entries(); }
    const std::vector<ShownMessage>& messages() { return messages_.entries(); }
    // The texts of the message boxes logged, oldest first.
    std::vector<std::string> message_texts();
    // The language last handed to use_language, empty before.
    const std::string& language() const { return language_; }

    // Platform.
    std::string data_directory() override;
    void play_sound(const std::string& path) override;
    void beep() override;
    // Out of line: g++ 12 warns falsely about an inlined copy of the optional text.
    void clipboard_clear() override;
    void clipboard_set_text(const std::string& text) override;
    std::optional<std::string> clipboard_text() override;
    void open_help(const std::string& help_file) override { help_.push(help_file); }
    void message_box(const std::string& text, const std::string& title) override;
    bool ask_yes_no(const std::string& text, const std::string& title) override;
    void use_language(const std::string& language) override { language_ = language; }
    NumberFormat number_format() override { return number_format_; }
    CivilDate today() override { return today_; }
    int seconds_since_midnight() override { return seconds_; }
    std::string weekday_name(const CivilDate& date) override;
    std::string long_date(const CivilDate& date) override;

  private:
    std::string data_dir_;
    std::optional<std::string> clipboard_;
    RecentLog<std::string> sounds_{kLogLimit};
    RecentLog<std::string> sound_paths_{kLogLimit};
    RecentLog<ShownMessage> messages_{kLogLimit};
    RecentLog<std::string> help_{kLogLimit};
    std::deque<bool> answers_;
    std::string language_;
    NumberFormat number_format_;
    CivilDate today_{2000, 1, 1};
    int seconds_ = 12 * 3600;
};

}  // namespace vexio::inline memory_platform
