/*
 * Finds the program's data folder by trying fixed places in order; the first match wins.
 */
#include "qt_host/program_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vexio::inline qt_host {

QString program_data_directory() {
    const QString candidates[] = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vexio"),
        QStringLiteral(VEXIO_SOURCE_DATA_DIR),
    };
    for (const QString& dir : candidates) {
        // The sounds subfolder marks a usable candidate; cleanPath turns /usr/bin/../share/vexio
        // into /usr/share/vexio.
        if (QFileInfo(dir + QStringLiteral("/sounds")).isDir()) return QDir::cleanPath(dir);
    }
    return {};
}

}  // namespace vexio::inline qt_host
