#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

namespace vexio {

// The one QApplication of a test program, on whatever platform QT_QPA_PLATFORM
// names (offscreen under ctest). The per-user data and configuration folders
// point into a temporary folder of this run, so the tests never touch the
// tester's files and two runs never meet.
inline QApplication& test_app() {
    static int argc = 1;
    static char name[] = "qt_host_tests";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir home;
    static QApplication* app = [] {
        for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const QByteArray dir =
                (home.path() + QLatin1Char('/') + QLatin1String(var)).toLocal8Bit();
            qputenv(var, dir);
        }
        auto* a = new QApplication(argc, argv);
        QApplication::setApplicationName(QStringLiteral("vexio"));
        return a;
    }();
    return *app;
}

// Lets queued events run until pred holds or a generous deadline passes.
template <class Pred>
bool wait_until(Pred pred) {
    QElapsedTimer clock;
    clock.start();
    while (!pred()) {
        if (clock.elapsed() > 5000) return false;
        QTest::qWait(5);
    }
    return true;
}

}  // namespace vexio
