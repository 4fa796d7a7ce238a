#include "qt_host/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>
#include <QTime>
#include <QUrl>
#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/file_store.h"

namespace vexio::inline qt_host {

namespace {

constexpr std::array kDefaultSounds = {"tasto.wav", "numero.wav", "ahi.wav", "hai.wav"};

// Help file names the program asks for, and the page of ours that stands for each.
constexpr std::array<std::pair<const char*, const char*>, 2> kHelpPages = {{
    {"vexio.hlp", "help/it/index.html"},
    {"vex_en.hlp", "help/en/index.html"},
}};

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QDate to_qdate(const CivilDate& d) {
    return QDate(d.year, d.month, d.day);
}

}  // namespace

QtPlatform::QtPlatform(QString program_data) : program_data_(std::move(program_data)) {
    copy_default_sounds(ensure_data_directory());
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // Tied to a member object, so the connection ends with this platform.
        QObject::connect(app, &QApplication::focusChanged, &qt_texts_,
                         [this](QWidget*, QWidget* now) {
                             if (now) last_active_ = now->window();
                         });
    }
}

// Message boxes belong to the window the user is working in, so the window manager keeps them
// over it; when another program has the keyboard, to the one of ours the user left last.
QWidget* QtPlatform::box_parent() const {
    if (QWidget* active = QApplication::activeWindow()) return active;
    if (last_active_ && last_active_->isVisible()) return last_active_;
    return nullptr;
}

QString QtPlatform::ensure_data_directory() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir::cleanPath(dir);
}

// Written as any file the program makes, so the umask decides who may read them. A name already
// taken, by a sound of the user's own or a link of any kind, is the user's choice.
void QtPlatform::copy_default_sounds(const QString& data_dir) {
    if (program_data_.isEmpty()) return;
    const std::filesystem::path from = (program_data_ + QStringLiteral("/sounds")).toStdString();
    for (const char* name : kDefaultSounds) {
        const std::filesystem::path target = std::filesystem::path(data_dir.toStdString()) / name;
        std::error_code ec;
        if (std::filesystem::symlink_status(target, ec).type() !=
            std::filesystem::file_type::not_found)
            continue;
        const FileRead sound = read_whole_file(from / name);
        if (sound.status == ReadStatus::Ok) replace_file(target, sound.bytes, Links::OwnOnly);
    }
}

std::string QtPlatform::data_directory() {
    return ensure_data_directory().toStdString();
}

void QtPlatform::play_sound(const std::string& path) {
    sounds_.play(path);
}

void QtPlatform::beep() {
    QApplication::beep();
}

void QtPlatform::clipboard_clear() {
    QGuiApplication::clipboard()->clear();
}

void QtPlatform::clipboard_set_text(const std::string& text) {
    QGuiApplication::clipboard()->setText(qs(text));
}

std::optional<std::string> QtPlatform::clipboard_text() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
}

void QtPlatform::open_help(const std::string& help_file) {
    if (program_data_.isEmpty()) return;
    for (const auto& [file, page] : kHelpPages) {
        if (help_file != file) continue;
        const QString path = program_data_ + QLatin1Char('/') + QLatin1String(page);
        if (QFileInfo::exists(path)) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        return;
    }
}

void QtPlatform::message_box(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, qs(title), qs(text), QMessageBox::Ok, box_parent());
    box.exec();
}

bool QtPlatform::ask_yes_no(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, qs(title), qs(text), QMessageBox::Yes | QMessageBox::No,
                    box_parent());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtPlatform::use_language(const std::string& language) {
    QCoreApplication::removeTranslator(&qt_texts_);
    // English is Qt's own; without Qt's translations installed the texts stay English.
    if (language == "en") return;
    if (qt_texts_.load(QStringLiteral("qtbase_") + qs(language),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_texts_);
}

NumberFormat QtPlatform::number_format() {
    const QLocale locale = QLocale::system();
    NumberFormat f;
    // Separators may be longer than one character in some locales; the first stands for them.
    const QString group = locale.groupSeparator();
    const QString decimal = locale.decimalPoint();
    if (!group.isEmpty()) f.thousands = group.toUcs4().front();
    if (!decimal.isEmpty()) f.decimal = decimal.toUcs4().front();
    return f;
}

CivilDate QtPlatform::today() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

int QtPlatform::seconds_since_midnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}

std::string QtPlatform::weekday_name(const CivilDate& date) {
    const QDate d = to_qdate(date);
    if (!d.isValid()) return {};
    return QLocale::system().dayName(d.dayOfWeek(), QLocale::LongFormat).toStdString();
}

std::string QtPlatform::long_date(const CivilDate& date) {
    const QDate d = to_qdate(date);
    if (!d.isValid()) return {};
    return QLocale::system().toString(d, QStringLiteral("dd MMMM yyyy")).toStdString();
}

}  // namespace vexio::inline qt_host
