#pragma once

#include <QPointer>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include "platform/platform.h"
#include "qt_host/sound_player.h"

namespace vexio::inline qt_host {

// The Platform on the real desktop: the per-user data directory, libcanberra
// sounds, the system clipboard, help pages in the desktop's viewer, Qt message
// boxes and the system locale. Needs a QApplication.
class QtPlatform : public Platform {
  public:
    // program_data: the folder of the program's own files (see program_data.h).
    // Creates the data directory and copies the default sounds into it when missing.
    explicit QtPlatform(QString program_data);

    std::string data_directory() override;
    void play_sound(const std::string& path) override;
    void beep() override;
    void clipboard_clear() override;
    void clipboard_set_text(const std::string& text) override;
    std::optional<std::string> clipboard_text() override;
    void open_help(const std::string& help_file) override;
    void message_box(const std::string& text, const std::string& title) override;
    bool ask_yes_no(const std::string& text, const std::string& title) override;
    // Qt's own texts in the program's language, from Qt's translations when installed.
    void use_language(const std::string& language) override;
    NumberFormat number_format() override;
    CivilDate today() override;
    int seconds_since_midnight() override;
    std::string weekday_name(const CivilDate& date) override;
    std::string long_date(const CivilDate& date) override;

  private:
    QString ensure_data_directory();
    void copy_default_sounds(const QString& data_dir);
    QWidget* box_parent() const;

    QString program_data_;
    SoundPlayer sounds_;
    QTranslator qt_texts_;
    // The program's window the user worked in last, for boxes that come while none is active.
    QPointer<QWidget> last_active_;
};

}  // namespace vexio::inline qt_host
