// Vexio! on the desktop: the form models behind real Qt widgets.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include "app/command_line.h"
#include "app/session_end.h"
#include "app/window_system.h"
#include "core/file_size_limit.h"
#include "main_window/main_window.h"
#include "program/program_windows.h"
#include "program/startup.h"
#include "qt_host/home_folder.h"
#include "qt_host/program_data.h"
#include "qt_host/qt_host.h"
#include "qt_host/qt_platform.h"
#include "qt_host/zoom_setting.h"
#include "session/session.h"

namespace {

// Every size drawn at build time (built into the program), so the desktop need not scale one
// picture for the title bar, the task bar and the window switcher alike.
QIcon window_icon() {
    QIcon icon;
    for (const QFileInfo& png : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(png.filePath());
    return icon;
}

void name_the_application() {
    QCoreApplication::setApplicationName(QStringLiteral("vexio"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEXIO_VERSION));
}

}  // namespace

int main(int argc, char** argv) {
    vexio::fail_writes_past_the_size_limit();
    // The command line is read before the window system is reached, so --help needs no display.
    if (argc > 1) {
        const QCoreApplication reader(argc, argv);
        name_the_application();
        if (const auto status = vexio::command_line_exit(reader.arguments())) return *status;
    }
    if (vexio::prefers_xwayland(QProcessEnvironment::systemEnvironment()))
        qputenv("QT_QPA_PLATFORM", "xcb");

    const vexio::HomeFolder home;
    QApplication app(argc, argv);
    name_the_application();
    const QString data = vexio::program_data_directory();

    vexio::QtPlatform platform(data);
    vexio::Session session(platform);
    vexio::register_windows(session);
    if (!vexio::start_up(session)) return 1;
    vexio::QtHost host(session.desktop, data, vexio::saved_zoom(), vexio::save_zoom);
    if (session.desktop.finished()) return 0;
    // Logout, shutdown and a lost display end the program as its own exit does.
    vexio::SessionEnd session_end(host, [&session] { vexio::close_program(session); });
    // The icon is not part of the first frame: its pictures are read once the windows are up.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(window_icon()); });
    return QApplication::exec();
}
