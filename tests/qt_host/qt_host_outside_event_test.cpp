#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "forms/desktop.h"
#include "forms/form.h"
#include "qt_host/qt_host.h"
#include "tests/qt_host/qt_test_app.h"

namespace vexio {
namespace {

// A window whose key asks a question in a message box and goes on with its form after the
// answer, as the save dialogs do before they overwrite a file.
class Domanda : public Form {
  public:
    explicit Domanda(std::vector<std::string>& log) : Form("domanda"), log_(log) {
        caption = "Domanda";
        width = 3000;
        height = 1500;
        add({.name = "chiedi",
             .kind = ControlKind::Button,
             .text = "Chiedi",
             .width = 900,
             .height = 375});
        on("chiedi").click = [this](int) {
            log_.push_back("asked");
            const bool yes =
                QMessageBox::question(nullptr, QStringLiteral("Domanda"),
                                      QStringLiteral("Sovrascrivere?")) == QMessageBox::Yes;
            caption = yes ? "yes" : "no";  // the form must still be there
            log_.push_back("answered " + caption);
        };
    }

  private:
    std::vector<std::string>& log_;
};

// The session ending while a handler waits for an answer: the box closes unanswered, the handler
// ends with its form whole, and only then do the windows close.
TEST(QtHostOutsideEvent, WaitsForTheHandlerThatAsks) {
    test_app();
    std::vector<std::string> log;
    Desktop desktop;
    desktop.register_form("domanda", [&log] { return std::make_unique<Domanda>(log); });
    desktop.show(desktop.form("domanda"));
    QtHost host(desktop, QString());
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.window("domanda")));

    bool requested = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (requested || !qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;
        requested = true;
        host.run_between_events([&] {
            log.push_back("session ends");
            if (Form* f = desktop.loaded("domanda")) desktop.unload(*f);
        });
    });
    watch.start();
    QTest::mouseClick(host.widget("domanda", "chiedi"), Qt::LeftButton);
    watch.stop();

    EXPECT_EQ(log, (std::vector<std::string>{"asked", "answered no", "session ends"}));
    EXPECT_EQ(desktop.loaded("domanda"), nullptr);
    EXPECT_EQ(host.window("domanda"), nullptr);
}

TEST(QtHostOutsideEvent, RunsAtOnceBetweenEvents) {
    test_app();
    Desktop desktop;
    std::vector<std::string> log;
    desktop.register_form("domanda", [&log] { return std::make_unique<Domanda>(log); });
    desktop.show(desktop.form("domanda"));
    QtHost host(desktop, QString());
    host.run_between_events([&] { desktop.unload(*desktop.loaded("domanda")); });
    EXPECT_EQ(desktop.loaded("domanda"), nullptr);
    EXPECT_EQ(host.window("domanda"), nullptr);
}

}  // namespace
}  // namespace vexio
