// Vexio! on the desktop: the form models behind real Qt widgets.
#include <QApplication>
#include <QIcon>

#include "platform/qt/program_data.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_platform.h"
#include "platform/session.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexio"));
    const QString data = vexio::program_data_directory();
    if (!data.isEmpty()) QApplication::setWindowIcon(QIcon(data + QStringLiteral("/vexio.png")));

    vexio::QtPlatform platform(data);
    vexio::Session session(platform);
    vexio::register_windows(session);
    if (!vexio::start_up(session)) return 1;
    vexio::QtHost host(session.desktop, data);
    if (session.desktop.finished()) return 0;
    return QApplication::exec();
}
