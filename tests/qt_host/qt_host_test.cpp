#include "qt_host/qt_host.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include "forms/form.h"
#include "program/program_windows.h"
#include "program/startup.h"
#include "qt_host/program_data.h"
#include "qt_host/qt_platform.h"
#include "qt_host/zoom_setting.h"
#include "session/session.h"
#include "tests/qt_host/qt_test_app.h"

// Fontconfig keeps a cache for the life of the process, which LeakSanitizer reports.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace vexio {
namespace {

// A small window with one control of each kind the tests drive, and a
// record of what reached its handlers.
class Prova : public Form {
  public:
    Prova() : Form("prova") {
        caption = "Prova";
        width = 3000;
        height = 2400;
        add({.name = "schermo",
             .kind = ControlKind::Label,
             .left = 60,
             .top = 60,
             .width = 2000,
             .height = 300,
             .border = true});
        add({.name = "tasto",
             .kind = ControlKind::Button,
             .text = "&Go",
             .left = 60,
             .top = 450,
             .width = 600,
             .height = 375});
        add({.name = "campo",
             .kind = ControlKind::TextBox,
             .left = 60,
             .top = 900,
             .width = 2000,
             .height = 300});
        add({.name = "apri",
             .kind = ControlKind::Button,
             .text = "Apri",
             .left = 900,
             .top = 450,
             .width = 600,
             .height = 375});
        cancel_control = "tasto";
        menus().push_back({.name = "file",
                           .caption = "&File",
                           .items = {{.name = "uno", .caption = "&Uno"},
                                     {.name = "sep", .caption = "-"},
                                     {.name = "due", .caption = "&Due"}}});
        menus().push_back({.name = "info", .caption = "&Info"});
        on("tasto").click = [this](int) {
            ++clicks;
            set_text("schermo", std::to_string(clicks));
        };
        // Letters come out in capitals; "9" is refused.
        on("campo").key_press = [](int, char32_t& ch) {
            if (ch >= U'a' && ch <= U'z') ch = ch - U'a' + U'A';
            if (ch == U'9') ch = 0;
        };
        on("apri").click = [this](int) {
            desktop()->show_modal(desktop()->form("seconda"), [this] { ++modal_closed; });
        };
        on_menu("uno", [this] { menu("uno").checked = !menu("uno").checked; });
        on_menu("info", [this] { ++info_clicks; });
        set_focus("tasto");
    }

    int clicks = 0;
    int modal_closed = 0;
    int info_clicks = 0;
};

class Seconda : public Form {
  public:
    Seconda() : Form("seconda") {
        caption = "Seconda";
        width = 2000;
        height = 1500;
        add({.name = "ok", .kind = ControlKind::Button, .text = "OK", .width = 600, .height = 375});
    }
};

class QtHostTest : public ::testing::Test {
  protected:
    QtHostTest() {
        test_app();
        desktop.register_form("prova", [] { return std::make_unique<Prova>(); });
        desktop.register_form("seconda", [] { return std::make_unique<Seconda>(); });
        desktop.show(desktop.form("prova"));
        host = std::make_unique<QtHost>(desktop, QString());
        EXPECT_TRUE(QTest::qWaitForWindowActive(host->window("prova")));
    }

    Prova& prova() { return desktop.form_as<Prova>("prova"); }
    QWidget* widget(const char* name) { return host->widget("prova", name); }

    Desktop desktop;
    std::unique_ptr<QtHost> host;
};

TEST_F(QtHostTest, ClickReachesTheModelAndTheLabelFollows) {
    QTest::mouseClick(widget("tasto"), Qt::LeftButton);
    EXPECT_EQ(prova().clicks, 1);
    EXPECT_EQ(static_cast<QLabel*>(widget("schermo"))->text(), QStringLiteral("1"));
}

TEST_F(QtHostTest, AltMnemonicPressesTheButtonOnce) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(prova().clicks, 1);
}

// "&Info" names a menu title with the letter of "Apr&i": the key wins, once.
TEST_F(QtHostTest, AltLetterOfAKeyIsNotAlsoAMenuShortcut) {
    prova().ctl("apri").text = "Apr&i";
    host->sync();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(prova().info_clicks, 0);
    EXPECT_NE(desktop.loaded("seconda"), nullptr);
}

// The Alt key on its own is no access key: "Apri" has none and must stay unpressed.
TEST_F(QtHostTest, AltAlonePressesNothing) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(prova().clicks, 0);
    EXPECT_EQ(desktop.loaded("seconda"), nullptr);
}

TEST_F(QtHostTest, EscapePressesTheCancelControl) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(prova().clicks, 1);
}

TEST_F(QtHostTest, FocusFollowsTheModel) {
    EXPECT_EQ(QApplication::focusWidget(), widget("tasto"));
    prova().set_focus("campo");
    host->sync();
    EXPECT_EQ(QApplication::focusWidget(), widget("campo"));
}

TEST_F(QtHostTest, TextBoxTakesTheCharactersTheHandlerLeaves) {
    QTest::mouseClick(widget("campo"), Qt::LeftButton);
    ASSERT_EQ(prova().focus_name(), "campo");
    QTest::keyClicks(QApplication::focusWidget(), "ab9c");
    // Keys that type nothing still move the cursor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClicks(QApplication::focusWidget(), "x");
    EXPECT_EQ(static_cast<QLineEdit*>(widget("campo"))->text(), QStringLiteral("XABC"));
    EXPECT_EQ(prova().ctl("campo").text, "XABC");
}

TEST_F(QtHostTest, MenusRunTheirHandlersAndShowCheckMarks) {
    QAction* uno = host->menu_action("prova", "uno");
    ASSERT_NE(uno, nullptr);
    EXPECT_FALSE(uno->isChecked());
    uno->trigger();
    EXPECT_TRUE(prova().menu("uno").checked);
    EXPECT_TRUE(uno->isChecked());
    uno->trigger();
    EXPECT_FALSE(uno->isChecked());
    host->menu_action("prova", "info")->trigger();
    EXPECT_EQ(prova().info_clicks, 1);
}

TEST_F(QtHostTest, ModalWindowOpensAndItsCloseCommandUnloadsIt) {
    QTest::mouseClick(widget("apri"), Qt::LeftButton);
    QWidget* second = host->window("seconda");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->windowModality(), Qt::ApplicationModal);
    second->close();
    EXPECT_EQ(desktop.loaded("seconda"), nullptr);
    EXPECT_EQ(host->window("seconda"), nullptr);
    EXPECT_EQ(prova().modal_closed, 1);
}

// A dialog belongs to the window that opened it: transient for it, and a dialog to the window
// manager; the main window is a window of its own.
TEST_F(QtHostTest, DialogIsTransientForItsOpener) {
    QTest::mouseClick(widget("apri"), Qt::LeftButton);
    QWidget* second = host->window("seconda");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowHandle()->transientParent(), host->window("prova")->windowHandle());
    EXPECT_EQ(second->windowType(), Qt::Dialog);
    EXPECT_EQ(host->window("prova")->windowType(), Qt::Window);
    EXPECT_EQ(host->window("prova")->windowHandle()->transientParent(), nullptr);
}

// The program as it starts: its main window and the Qt platform.
class StartUpTest : public ::testing::Test {
  protected:
    // The application comes first: the program's data folder and the per-user
    // one are both found through it.
    StartUpTest() : app(test_app()), platform(program_data_directory()), session(platform) {
        register_windows(session);
        EXPECT_TRUE(start_up(session));
        host = std::make_unique<QtHost>(session.desktop, program_data_directory());
    }

    QApplication& app;
    QtPlatform platform;
    Session session;
    std::unique_ptr<QtHost> host;
};

TEST_F(StartUpTest, MainWindowOpensWithItsDesignedSize) {
    QWidget* main = host->window("form1");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    // The display lies on the window's client area, which has the form's size.
    QWidget* client = host->widget("form1", "visualizzatore")->parentWidget();
    EXPECT_EQ(client->size(), QSize(292, 416));
    EXPECT_EQ(host->widget("form1", "entra")->size(), QSize(41, 71));
}

// Hovering a key or a menu item says what it does, a screen reader names the key
// so, and both follow the language.
TEST_F(StartUpTest, KeysAndMenuItemsShowTheirTipsInTheUsersLanguage) {
    QWidget* key = host->widget("form1", "command2", 11);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->toolTip(), QStringLiteral("Arcocotangente iperbolica"));
    EXPECT_EQ(key->accessibleName(), QStringLiteral("Arcocotangente iperbolica"));
    QAction* item = host->menu_action("form1", "eng");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->toolTip(), QStringLiteral("Usa l'inglese"));

    item->trigger();
    EXPECT_EQ(key->toolTip(), QStringLiteral("Inverse hyperbolic cotangent"));
    EXPECT_EQ(key->accessibleName(), QStringLiteral("Inverse hyperbolic cotangent"));
    EXPECT_EQ(item->toolTip(), QStringLiteral("Use English"));
    ASSERT_NE(item->parent(), nullptr);
    EXPECT_TRUE(static_cast<QMenu*>(item->parent())->toolTipsVisible());
}

// The program sets its icon once its windows are up.
TEST_F(StartUpTest, MainWindowShowsTheProgramIconAtItsDesignedPlace) {
    QPixmap icon(64, 64);
    icon.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(icon));
    auto* picture = qobject_cast<QLabel*>(host->widget("form1", "Picture1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(256, 40, 32, 32));
    const QPixmap shown = picture->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(32, 32));
    EXPECT_EQ(shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
}

TEST_F(StartUpTest, EscapeEndsTheProgram) {
    QWidget* main = host->window("form1");
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(session.desktop.finished());
    EXPECT_EQ(host->window("form1"), nullptr);
}

TEST_F(StartUpTest, MessageBoxButtonsSpeakTheProgramsLanguage) {
    const struct {
        const char* language;
        const char* yes;
        const char* no;
    } kButtons[] = {{"it", "&Sì", "&No"}, {"de", "&Ja", "&Nein"}, {"en", "&Yes", "&No"}};
    for (const auto& row : kButtons) {
        platform.use_language(row.language);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Vexio!"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(row.yes)) << row.language;
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(row.no)) << row.language;
    }
}

TEST_F(StartUpTest, ClipboardRoundTrips) {
    platform.clipboard_set_text("-12.5e3");
    EXPECT_EQ(platform.clipboard_text(), "-12.5e3");
    platform.clipboard_clear();
    EXPECT_EQ(platform.clipboard_text(), std::nullopt);
}

TEST_F(StartUpTest, DataDirectoryHoldsTheDefaultSounds) {
    const QString dir = QString::fromStdString(platform.data_directory());
    for (const char* sound : {"tasto.wav", "numero.wav", "ahi.wav", "hai.wav"})
        EXPECT_TRUE(QFileInfo::exists(dir + QLatin1Char('/') + QLatin1String(sound))) << sound;
}

// A private user's files stay private: the default sounds copied at start and
// the zoom kept for the next start get the bits the umask leaves, as any file.
TEST(QtPlatformFiles, EveryFileTheProgramMakesFollowsTheUmask) {
    test_app();
    const mode_t old_mask = ::umask(077);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/vexio");
    QDir(data).removeRecursively();
    QDir(config).removeRecursively();
    {
        QtPlatform platform(program_data_directory());
        save_zoom(Zoom{150});
    }
    QStringList files;
    for (const char* sound : {"tasto.wav", "numero.wav", "ahi.wav", "hai.wav"})
        files << data + QLatin1Char('/') + QLatin1String(sound);
    files << config + QStringLiteral("/vexio.conf");
    for (const QString& file : files) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0) << file.toStdString();
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file.toStdString();
    }
    save_zoom(Zoom{});
    ::umask(old_mask);
}

// Whether or not the machine has a sound device, and whether or not the file is there, a sound
// says nothing to the user and the program carries on: no box opens and the next key still
// reaches the calculator. A sound that blocked would hold the run until the test's time limit.
TEST_F(StartUpTest, SoundsFailSilently) {
    for (const char* name : {"tasto.wav", "missing.wav", "ahi.wav"})
        platform.play_sound(platform.data_directory() + "/" + name);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::mouseClick(host->widget("form1", "Command1", 7), Qt::LeftButton);
    // "7" and the decimal separator, which follows the machine's locale.
    const std::string shown = session.desktop.form("form1").ctl("visualizzatore").text;
    EXPECT_TRUE(shown.starts_with("7")) << shown;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace vexio
