/*
 * Checks that captions can be read whole. Small tests fix which neighbouring labels count as one
 * line, where the access letter falls among the shown characters, and that its underline stays
 * clear of the letter's tail. The largest test opens the program's windows for each pairing of
 * font and language and compares the visible captions with the room their widgets leave them. It
 * collects the misfits first and fails once at the end with the whole list.
 */
#include "qt_host/caption_fit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "program/program_windows.h"
#include "program/startup.h"
#include "qt_host/caption_style.h"
#include "qt_host/program_data.h"
#include "qt_host/qt_host.h"
#include "qt_host/qt_platform.h"
#include "session/session.h"
#include "tests/qt_host/qt_test_app.h"

namespace vexio {
namespace {

// Two label boxes and whether they should form one run. Box a is put in group 0 by the test, so a
// group_b of 1 means that the two differ in group, whatever their positions.
struct RunCase {
    const char* name;
    QRect a, b;
    int group_b;
    bool one_run;
};

class CaptionRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(CaptionRuns, JoinLabelsThatReadAsOneLine) {
    const RunCase& c = GetParam();
    // Only the equality of the two entries matters, not their values. In "abutting" the first box
    // ends at 1470 + 1080 = 2550, just where the second begins, so they join; in "apart" the gap
    // from 255 to 1575 keeps them separate.
    const std::vector<std::size_t> runs = caption_runs({{c.a, 0}, {c.b, c.group_b}});
    EXPECT_EQ(runs[0] == runs[1], c.one_run);
}

// Tops need not match for a join: "raised_power_beside" covers 75 to 300 and 0 to 195 vertically,
// which overlap. "other_font_or_container" repeats the boxes of "abutting" with another group, so
// the group alone parts them.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CaptionRuns,
    ::testing::Values(
        RunCase{"abutting", {1470, 75, 1080, 225}, {2550, 75, 225, 225}, 0, true},
        RunCase{"raised_power_beside", {2550, 75, 225, 225}, {2775, 0, 135, 195}, 0, true},
        RunCase{"overlapping_echo_terms", {460, 1110, 600, 225}, {1030, 1110, 135, 225}, 0, true},
        RunCase{"apart", {0, 420, 255, 225}, {1575, 420, 255, 225}, 0, false},
        RunCase{"other_font_or_container", {1470, 75, 1080, 225}, {2550, 75, 225, 225}, 1, false},
        RunCase{"rows_above_each_other", {120, 2055, 420, 225}, {120, 2415, 420, 225}, 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

// Positions count characters as drawn. In "a&&&b" the first two ampersands show as one, so the "b"
// marked by the third is at position 2. The answer is -1 when no character is marked, which
// includes a lone ampersand at the end.
TEST(AccessLetter, PositionAmongTheShownCharacters) {
    EXPECT_EQ(access_letter_position(QStringLiteral("E&q")), 1);
    EXPECT_EQ(access_letter_position(QStringLiteral("&reg")), 0);
    EXPECT_EQ(access_letter_position(QStringLiteral("a&&&b")), 2);
    EXPECT_EQ(access_letter_position(QStringLiteral("a&&b")), -1);
    EXPECT_EQ(access_letter_position(QStringLiteral("OFF")), -1);
    EXPECT_EQ(access_letter_position(QStringLiteral("x&")), -1);
}

// The rows of an image that hold any dark pixel.
std::vector<int> inked_rows(const QImage& image) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Grey runs from 0 for black to 255 for white, so the limit of 160 leaves out the
            // faintest smoothed edges of the letters.
            if (qGray(image.pixel(x, y)) < 160) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

// Draws through the given style with a fixed size and point size, so that two images of the same
// text under different flags can be compared pixel by pixel.
QImage caption_image(const QStyle& style, int flags, const QString& text) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont f = p.font();
    f.setPointSizeF(8.25);
    p.setFont(f);
    p.setPen(Qt::black);
    style.drawItemText(&p, image.rect(), flags, QPalette(), true, text);
    return image;
}

// Drawn where the font puts it, the line under the "q" of "E&q" meets its tail: "Eg".
TEST(CaptionStyleTest, AccessLetterLineLiesBelowTheLettersTail) {
    test_app();
    CaptionStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    // Both images hold the same "q" in the same place and differ only in the mnemonic flag, so any
    // pixel that differs belongs to the underline.
    const QImage letters =
        caption_image(style, Qt::AlignCenter | Qt::TextHideMnemonic, QStringLiteral("&q"));
    const QImage with_line =
        caption_image(style, Qt::AlignCenter | Qt::TextShowMnemonic, QStringLiteral("&q"));
    const std::vector<int> ink = inked_rows(letters);
    ASSERT_FALSE(ink.empty());
    // Searches from the top for the first row where the images differ. It stays -1 if they are
    // identical, which the assertion below reports as a missing line.
    int line_top = -1;
    for (int y = 0; y < with_line.height() && line_top < 0; ++y) {
        for (int x = 0; x < with_line.width(); ++x) {
            if (with_line.pixel(x, y) != letters.pixel(x, y)) {
                line_top = y;
                break;
            }
        }
    }
    ASSERT_GE(line_top, 0) << "no line under the access letter";
    // The rows were collected from top to bottom, so the last one is the lowest dark row of the
    // tail. Sharing that row is already a failure.
    EXPECT_GT(line_top, ink.back());
}

// The sans-serif faces desktops commonly choose for their windows: the test sets each in turn,
// so its verdict does not hang on the face this machine happens to prefer.
constexpr const char* kDesktopFonts[] = {"DejaVu Sans", "Noto Sans", "Liberation Sans",
                                         "Cantarell"};
constexpr const char* kLanguageItems[] = {"ita", "deu", "eng"};

// Every window the main window opens, in each language and under each desktop font, as the
// program shows them.
class CaptionsReadWhole : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {
  protected:
    // The test's font is set before the windows are registered and the host is made, so they start
    // out with it. The former font was saved in the initialiser list, before this body replaces
    // it.
    CaptionsReadWhole()
        : app(test_app()),
          desktop_font(QApplication::font()),
          platform(program_data_directory()),
          session(platform) {
        QFont font = desktop_font;
        font.setFamily(QString::fromLatin1(family()));
        QApplication::setFont(font);
        register_windows(session);
        EXPECT_TRUE(start_up(session));
        host = std::make_unique<QtHost>(session.desktop, program_data_directory());
    }

    // The application font belongs to the whole process and would carry over into later tests if
    // it were not put back. The host goes first, so it is no longer there when the font changes.
    ~CaptionsReadWhole() override {
        host.reset();
        QApplication::setFont(desktop_font);
    }

    // The check is here and not in the constructor because ASSERT needs a function it can return
    // from; a fatal failure in SetUp also keeps the test body from running.
    void SetUp() override {
        // A missing face would be replaced by another without a word: say which is missing.
        ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(family())))
            << family() << " is not installed (scripts/deps.sh installs it)";
    }

    const char* family() const { return std::get<0>(GetParam()); }
    const char* language_item() const { return std::get<1>(GetParam()); }

    Form& main() { return *session.desktop.loaded("form1"); }

    // The captions of the window's buttons, option buttons, check boxes and labels that
    // would be cut where they stand: each as "window/text".
    std::vector<std::string> cut_captions(const std::string& form_name) {
        std::vector<std::string> cut;
        QWidget* window = host->window(form_name);
        if (!window || !window->isVisible()) return {form_name + " not shown"};
        // The window manager writes the title in bold beside the window's icon and its keys
        // (close, minimise, maximise, on top: about 24 pixels each on common desktops).
        QFont title_font = QApplication::font();
        title_font.setBold(true);
        // Five places of 24 pixels make 120, so a window 300 pixels wide leaves 180 for its title.
        constexpr int kTitleBarKeys = 5 * 24;
        if (QFontMetricsF(title_font).horizontalAdvance(window->windowTitle()) + kTitleBarKeys >
            window->width())
            cut.push_back(form_name + "/title " + window->windowTitle().toStdString());
        for (auto* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || b->text().isEmpty()) continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.rect = b->rect();
            // The style is asked for the contents area of the right kind of button, since the mark
            // of an option button or check box takes up part of the width. A button that is
            // neither of the first two kinds is measured as a check box.
            const QStyle::SubElement e =
                qobject_cast<QPushButton*>(b)    ? QStyle::SE_PushButtonContents
                : qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                 : QStyle::SE_CheckBoxContents;
            const QRect room = b->style()->subElementRect(e, &opt, b);
            QString shown = b->text();
            // Reduces the caption to what is drawn. Doubled ampersands are parked as \x01 while
            // the single ones are removed, then come back as one: "a&&&b" ends as "a&b".
            shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
            shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
            // Text widths are fractional and the room is in whole pixels, hence the half pixel of
            // tolerance.
            if (QFontMetricsF(b->font()).horizontalAdvance(shown) > room.width() + 0.5)
                cut.push_back(form_name + "/" + shown.toStdString());
        }
        for (auto* l : window->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty()) continue;
            QRect room = l->contentsRect();
            // The indent takes room only on the side the text is aligned to: a left-aligned label
            // 100 pixels wide with an indent of 3 has 97 left.
            if (l->alignment() & Qt::AlignLeft) room.setLeft(room.left() + l->indent());
            if (l->alignment() & Qt::AlignRight) room.setRight(room.right() - l->indent());
            if (l->alignment() & Qt::AlignTop) room.setTop(room.top() + l->indent());
            // The huge height lets the wrapped text grow as tall as it needs before it is compared
            // with the label. The width still has to be checked, because a single word wider than
            // the room cannot wrap.
            const QRectF need = QFontMetricsF(l->font()).boundingRect(
                QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, l->text());
            if (need.width() > room.width() + 0.01 || need.height() > room.height() + 0.01)
                cut.push_back(form_name + "/" + l->text().toStdString());
        }
        // A text the program writes (the keyboard card) reads line by line, none broken.
        for (auto* box : window->findChildren<QPlainTextEdit*>()) {
            // Boxes the user can type in are left out, as their text is not the program's.
            if (!box->isVisible() || !box->isReadOnly()) continue;
            // The document's margin lies on both sides, so a viewport of 400 with a margin of 4
            // leaves 392.
            const qreal room = box->viewport()->width() - 2 * box->document()->documentMargin();
            const QFontMetricsF m(box->font());
            for (const QString& line : box->toPlainText().split(QLatin1Char('\n'))) {
                if (m.horizontalAdvance(line) > room + 0.5)
                    cut.push_back(form_name + "/" + line.toStdString());
            }
        }
        return cut;
    }

    QApplication& app;
    QFont desktop_font;
    QtPlatform platform;
    Session session;
    std::unique_ptr<QtHost> host;
};

TEST_P(CaptionsReadWhole, InEveryWindow) {
    main().menu_click(language_item());
    for (const char* key :
         {"Misure", "complessi", "funzioni", "triangoli", "regist", "memorie", "note"})
        main().click(key);
    main().menu_click("tasti");
    host->sync();
    std::vector<std::string> cut;
    for (const char* form :
         {"form1", "Form28", "Form31", "Form30", "Form29", "Form2", "Form18", "Form3", "Form32"}) {
        for (std::string& c : cut_captions(form))
            cut.push_back(std::move(c));
    }
    // The dialogs, one at a time.
    for (const auto& [opens, form] : {std::pair{"info", "Form15"}}) {
        main().menu_click(opens);
        host->sync();
        for (std::string& c : cut_captions(form))
            cut.push_back(std::move(c));
        session.desktop.unload(*session.desktop.loaded(form));
    }
    for (const auto& [opens, form] : {std::pair{"salva", "Form6"}, std::pair{"carica", "Form5"}}) {
        main().click(opens);
        host->sync();
        for (std::string& c : cut_captions(form))
            cut.push_back(std::move(c));
        // No sync follows directly; the next dialog's sync, or the one after the loop, lets the
        // host take up the unloading.
        session.desktop.unload(*session.desktop.loaded(form));
    }
    host->sync();
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

INSTANTIATE_TEST_SUITE_P(FontsAndLanguages, CaptionsReadWhole,
                         ::testing::Combine(::testing::ValuesIn(kDesktopFonts),
                                            ::testing::ValuesIn(kLanguageItems)),
                         [](const auto& row) {
                             // Test names may not contain blanks, so "DejaVu Sans" with "ita"
                             // becomes DejaVu_Sans_ita. Four fonts and three languages give twelve
                             // runs.
                             std::string name =
                                 std::string(std::get<0>(row.param)) + "_" + std::get<1>(row.param);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace vexio
