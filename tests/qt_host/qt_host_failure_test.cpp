#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <new>
#include <string>

#include "forms/desktop.h"
#include "forms/form.h"
#include "qt_host/qt_host.h"
#include "tests/qt_host/qt_test_app.h"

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
    EXPECT_EQ(desktop.form_as<Guasto>("guasto").counted, 1);
    EXPECT_TRUE(host.window("guasto")->isVisible());
}

// A window with a note, as the notepad has.
class Appunti : public Form {
  public:
    Appunti() : Form("appunti") {
        caption = "Appunti";
        width = 4800;
        height = 3600;
        add({.name = "Note",
             .kind = ControlKind::TextBox,
             .text = "vecchia nota",
             .width = 4800,
             .height = 3000,
             .multiline = true});
    }
};

std::size_t address_space_in_use() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Too little memory to show a large note: the failure is reported in the program's box, the
// program goes on, and the note that was there stays, in the model and on the screen.
TEST(QtHostFailure, ANoteTooLargeForTheMemoryLeft) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps address space of its own and ends the run when "
                    "an allocation fails";
#endif
    test_app();
    Desktop desktop;
    desktop.register_form("appunti", [] { return std::make_unique<Appunti>(); });
    desktop.show(desktop.form("appunti"));
    QtHost host(desktop, QString());
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.window("appunti")));
    auto* editor = qobject_cast<QPlainTextEdit*>(host.widget("appunti", "Note"));
    ASSERT_NE(editor, nullptr);

    QString reported;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            reported = box->text();
            box->accept();
        }
    });
    watch.start();
    constexpr std::size_t kNote = std::size_t{64} << 20;
    rlimit was{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &was), 0);
    {
        // Room for the note in the model and once in UTF-16, with a little to spare.
        rlimit tight = was;
        tight.rlim_cur = address_space_in_use() + 4 * kNote;
        ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
        host.run_between_events(
            [&] { desktop.loaded("appunti")->set_text("Note", std::string(kNote, 'x')); });
        setrlimit(RLIMIT_AS, &was);
    }
    watch.stop();
    EXPECT_EQ(reported, QStringLiteral("Errore non previsto Nr.: 7"));
    EXPECT_EQ(desktop.loaded("appunti")->ctl("Note").text, "vecchia nota");
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("vecchia nota"));
    EXPECT_TRUE(host.window("appunti")->isVisible());
}

}  // namespace
}  // namespace vexio
