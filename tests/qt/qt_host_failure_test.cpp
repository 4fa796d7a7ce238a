/*
 * Builds a desktop with a single form, one of whose buttons throws while the other counts, and
 * presses both with simulated Qt mouse clicks. The throw must surface as a message box carrying
 * the program's error text, and the later click must still reach its handler. A repeating timer
 * reads and closes the box, because that has to happen while the first click is still being
 * processed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <new>

#include "forms/desktop.h"
#include "forms/form.h"
#include "platform/qt/qt_host.h"
#include "tests/qt/qt_test_app.h"

namespace vexio {
namespace {

// A window whose first key fails the way running out of memory does.
class Guasto : public Form {
  public:
    Guasto() : Form("guasto") {
        caption = "Guasto";
        width = 3000;
        height = 1500;
        add({.name = "rompi",
             .kind = ControlKind::Button,
             .text = "Rompi",
             .width = 900,
             .height = 375});
        add({.name = "conta",
             .kind = ControlKind::Button,
             .text = "Conta",
             .left = 1200,
             .width = 900,
             .height = 375});
        on("rompi").click = [](int) { throw std::bad_alloc(); };
        on("conta").click = [this](int) { ++counted; };
    }
    int counted = 0;
};

TEST(QtHostFailure, AFailureInAHandlerIsReportedAndTheProgramGoesOn) {
    test_app();
    Desktop desktop;
    desktop.register_form("guasto", [] { return std::make_unique<Guasto>(); });
    desktop.show(desktop.form("guasto"));
    QtHost host(desktop, QString());
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.window("guasto")));

    // The report is a modal box: read and close it once it is up.
    QString reported;
    QTimer watch;
    watch.setInterval(10);
    // A tick that finds no message box gets null from the cast and does nothing, so the timer may
    // start before the failure occurs.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            reported = box->text();
            box->accept();
        }
    });
    watch.start();
    QTest::mouseClick(host.widget("guasto", "rompi"), Qt::LeftButton);
    watch.stop();
    EXPECT_EQ(reported, QStringLiteral("Errore non previsto Nr.: 7"));

    QTest::mouseClick(host.widget("guasto", "conta"), Qt::LeftButton);
    // Counting starts at 0 and only this button adds to it, so 1 proves that handlers still run
    // after the exception.
    EXPECT_EQ(desktop.form_as<Guasto>("guasto").counted, 1);
    EXPECT_TRUE(host.window("guasto")->isVisible());
}

}  // namespace
}  // namespace vexio
