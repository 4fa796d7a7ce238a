#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

namespace vexio {

// The one QApplication of a test program, on whatever platform QT_QPA_PLATFORM
// names (offscreen under ctest). Standard paths point into a test folder.
inline QApplication& test_app() {
    static int argc = 1;
    static char name[] = "qt_host_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        QStandardPaths::setTestModeEnabled(true);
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
