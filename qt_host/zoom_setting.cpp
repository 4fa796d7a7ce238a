/*
 * Keeps the zoom percent under one key of the user's native settings, opened afresh for each read
 * or write.
 */
#include "qt_host/zoom_setting.h"

#include <QSettings>
#include <QString>

namespace vexio::inline qt_host {

namespace {

const QString kZoomKey = QStringLiteral("view/zoom");

QSettings desktop_settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vexio"),
                     QStringLiteral("vexio"));
}

}  // namespace

Zoom saved_zoom() {
    bool number = false;
    // A missing or non-numeric value clears `number` and gives 100 %; a stored 130 becomes 125.
    const int percent = desktop_settings().value(kZoomKey).toInt(&number);
    return number ? Zoom::from_percent(percent) : Zoom{};
}

void save_zoom(Zoom zoom) {
    QSettings settings = desktop_settings();
    settings.setValue(kZoomKey, zoom.percent);
}

}  // namespace vexio::inline qt_host
