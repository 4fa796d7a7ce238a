/*
 * Checks the zoom at three levels: the step arithmetic and twip conversion of Zoom, the stored
 * setting, and the keys that change it in a running host. The key tests start the real program
 * windows, build a QtHost at a chosen zoom and send key presses to the focused widget. They then
 * read back widget sizes, the application font and the list of percents the host reported through
 * its callback.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <memory>
#include <vector>

#include "program/program_windows.h"
#include "program/startup.h"
#include "qt_host/program_data.h"
#include "qt_host/qt_host.h"
#include "qt_host/qt_platform.h"
#include "qt_host/zoom_setting.h"
#include "session/session.h"
#include "tests/qt_host/qt_test_app.h"

namespace vexio {
namespace {

// Steps are 25 points wide and clamp at 100 and 300, so stepping past either end returns the same
// percent.
TEST(ZoomTest, StepsStayBetweenTheLeastAndTheMost) {
    EXPECT_EQ(Zoom{}.percent, 100);
    EXPECT_EQ(Zoom{}.smaller().percent, 100);
    EXPECT_EQ(Zoom{}.larger().percent, 125);
    EXPECT_EQ(Zoom{275}.larger().percent, 300);
    EXPECT_EQ(Zoom{300}.larger().percent, 300);
    // At 100 % fifteen twips make a pixel, and back.
    EXPECT_EQ(Zoom{}.px(4380), 292);
    EXPECT_EQ(Zoom{}.twips(292), 4380);
    EXPECT_EQ(Zoom{200}.px(4380), 584);
    EXPECT_EQ(Zoom{200}.twips(584), 4380);
}

// Rounding goes to the closer step: 130 is 5 from 125 and 20 from 150, while 140 is 10 from 150
// and 15 from 125. Values outside the range, negative ones included, land on the nearer end.
TEST(ZoomTest, AStoredPercentReadsAsTheNearestStep) {
    const struct {
        int stored;
        int read;
    } kCases[] = {{100, 100}, {175, 175}, {130, 125}, {140, 150}, {0, 100}, {-50, 100}, {999, 300}};
    for (const auto& c : kCases)
        EXPECT_EQ(Zoom::from_percent(c.stored).percent, c.read) << c.stored;
}

// The zoom lives in the desktop's configuration folder, which the test application points at
// a folder of its own.
TEST(ZoomSettingTest, TheChosenZoomIsReadBackAndAnOddValueIsIgnored) {
    // Must run before the first save, because it points the configuration folder at the temporary
    // one.
    test_app();
    save_zoom(Zoom{175});
    EXPECT_EQ(saved_zoom().percent, 175);
    // Writes text where a number belongs, past save_zoom; reading it must fall back to 100.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vexio"),
              QStringLiteral("vexio"))
        .setValue(QStringLiteral("view/zoom"), QStringLiteral("large"));
    EXPECT_EQ(saved_zoom().percent, 100);
    // Later tests in the process share this folder, so the default goes back.
    save_zoom(Zoom{});
}

// The program as it starts, its zoom keys told to a list.
class ZoomKeysTest : public ::testing::Test {
  protected:
    ZoomKeysTest() : app(test_app()), platform(program_data_directory()), session(platform) {
        register_windows(session);
        EXPECT_TRUE(start_up(session));
    }

    // Left to each test, since the starting zoom differs. The callback adds a percent to kept for
    // each change the host reports.
    void open_host(Zoom zoom) {
        host = std::make_unique<QtHost>(session.desktop, program_data_directory(), zoom,
                                        [this](Zoom z) { kept.push_back(z.percent); });
    }

    QSize client_size() const {
        return host->widget("form1", "visualizzatore")->parentWidget()->size();
    }
    std::string display() { return session.desktop.form("form1").find("visualizzatore")->text; }
    // Needs a focused widget, so tests wait for the window to become active first.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    // Members initialise in this order: the application must exist before the platform, and the
    // platform before the session that takes it.
    QApplication& app;
    QtPlatform platform;
    Session session;
    std::unique_ptr<QtHost> host;
    std::vector<int> kept;
};

TEST_F(ZoomKeysTest, TheWindowsOpenAtTheZoomGiven) {
    open_host(Zoom{200});
    EXPECT_EQ(client_size(), QSize(584, 832));
    const Control& enter = *session.desktop.form("form1").find("entra");
    EXPECT_EQ(host->widget("form1", "entra")->geometry(),
              QRect(Zoom{200}.px(enter.left), Zoom{200}.px(enter.top), Zoom{200}.px(enter.width),
                    Zoom{200}.px(enter.height)));
}

TEST_F(ZoomKeysTest, CtrlPlusMinusAndZeroScaleEveryWindowAndTypeNothing) {
    open_host(Zoom{});
    QWidget* main = host->window("form1");
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    const std::string shown = display();
    // Taken at 100 %, this is the base for both font checks.
    const qreal menu_points = QApplication::font().pointSizeF();

    press(Qt::Key_Plus);
    EXPECT_EQ(client_size(), QSize(365, 520));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), menu_points * 1.25);
    press(Qt::Key_Equal);  // the plus key without Shift
    EXPECT_EQ(client_size(), QSize(438, 624));
    press(Qt::Key_Minus);
    EXPECT_EQ(client_size(), QSize(365, 520));

    // A window opened now opens zoomed: the registers beside the main window.
    press(Qt::Key_R, Qt::AltModifier);
    QWidget* registers = host->window("Form2");
    ASSERT_NE(registers, nullptr);
    const Form& form2 = session.desktop.form("Form2");
    EXPECT_EQ(registers->pos(), QPoint(Zoom{125}.px(form2.left), Zoom{125}.px(form2.top)));

    press(Qt::Key_0);
    EXPECT_EQ(client_size(), QSize(292, 416));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), menu_points);
    press(Qt::Key_Minus);  // already the least: nothing changes, nothing is kept

    EXPECT_EQ(display(), shown);
    EXPECT_EQ(kept, (std::vector<int>{125, 150, 125, 100}));
}

TEST_F(ZoomKeysTest, TheZoomStopsAtItsMost) {
    open_host(Zoom{250});
    QWidget* main = host->window("form1");
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Plus);
    EXPECT_EQ(host->zoom().percent, 300);
    // Three presses from 250 give 275, 300 and 300; the third changes nothing and is not reported.
    EXPECT_EQ(kept, (std::vector<int>{275, 300}));
}

}  // namespace
}  // namespace vexio
