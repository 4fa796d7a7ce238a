// What a screen reader finds in every window, in each language: windows as frames, option keys
// as radio buttons, and a name on everything it can reach, values included.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <memory>
#include <string>
#include <vector>

#include "program/program_windows.h"
#include "program/startup.h"
#include "qt_host/program_data.h"
#include "qt_host/qt_host.h"
#include "qt_host/qt_platform.h"
#include "session/session.h"
#include "tests/qt_host/qt_test_app.h"

namespace vexio {
namespace {

// Roles a user acts on or reads: each must be named.
bool needs_a_name(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::List:
        case QAccessible::StaticText:
            return true;
        default:
            return false;
    }
}

// One row of test parameters. The column must agree with the order of the names in NamedValue:
// "ita" is 0, "deu" 1 and "eng" 2.
struct Language {
    const char* menu_item;  // the main window's item that chooses it
    int column;             // its column in the name tables below
};

// Starts the whole program for each test and language, then lets the tests act on the model
// through main() and read the result from the accessible interfaces of the host's widgets.
class ScreenReader : public ::testing::TestWithParam<Language> {
  protected:
    // The windows are registered before start-up and the host is made after it. A constructor
    // cannot use the ASSERT macros, so a failed start-up is recorded but does not stop the code
    // here.
    ScreenReader() : app(test_app()), platform(program_data_directory()), session(platform) {
        register_windows(session);
        EXPECT_TRUE(start_up(session));
        host = std::make_unique<QtHost>(session.desktop, program_data_directory());
    }

    // The pointer is dereferenced unchecked, so form1 must be loaded, which start_up is relied on
    // to have done.
    Form& main() { return *session.desktop.loaded("form1"); }

    // The language is chosen before the other windows open. The clicks act on the model's form and
    // not on Qt widgets, so the closing sync is what brings the host up to date before anything is
    // looked up in it.
    void open_every_window() {
        main().menu_click(GetParam().menu_item);
        for (const char* key :
             {"Misure", "complessi", "funzioni", "triangoli", "regist", "memorie", "note"})
            main().click(key);
        main().menu_click("tasti");
        host->sync();
    }

    // What is wrong with the window's accessible tree, each as "window: what".
    std::vector<std::string> faults(const std::string& form_name) {
        std::vector<std::string> out;
        QWidget* window = host->window(form_name);
        // Without a visible window there is no tree worth walking, so this single fault is the
        // whole answer.
        if (!window || !window->isVisible()) return {form_name + ": not shown"};
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        if (root->role() != QAccessible::Window)
            out.push_back(form_name + ": window role " + std::to_string(root->role()));
        if (root->text(QAccessible::Name).isEmpty()) out.push_back(form_name + ": unnamed window");
        walk(form_name, root, out);
        // A number shown with nothing but itself to say what it is.
        static const QRegularExpression number(
            QStringLiteral("^\\s*[-+]?[0-9.,'\\s]*[0-9][0-9.,'\\s]*([Ee][-+]?[0-9]+)?\\s*$"));
        for (const Control& c : session.desktop.loaded(form_name)->controls()) {
            // A control that the host shows as something other than a QLabel gives null here and
            // is passed over, as is a hidden label.
            auto* label = qobject_cast<QLabel*>(host->widget(form_name, c.name, c.index));
            if (!label || !label->isVisible()) continue;
            const QString name =
                QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            // A QLabel with no accessible name set answers with its own text, so a name equal to
            // the text means that none was given. The pattern takes "-12,5E+3" as a number but not
            // "3 m", which may serve as its own name.
            if (number.match(label->text()).hasMatch() && name == label->text())
                out.push_back(form_name + ": " + c.name + "(" + std::to_string(c.index) +
                              ") shows " + label->text().toStdString() + " without a name");
        }
        return out;
    }

    // Goes depth first and appends to the caller's list, a node's faults before those of its
    // descendants. The node passed in is not checked itself, which is why faults() looks at the
    // window's role and name first. An invisible child is skipped together with everything below
    // it.
    void walk(const std::string& form_name, QAccessibleInterface* node,
              std::vector<std::string>& out) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child || child->state().invisible) continue;
            // Entries of lists and menus have interfaces of their own, without an object.
            const char* kind =
                child->object() ? child->object()->metaObject()->className() : "entry";
            const QString what =
                QString::fromLatin1(kind) + QLatin1Char(' ') + child->text(QAccessible::Value);
            // For an entry without an object the cast gives null, so this check does not apply to
            // it.
            if (qobject_cast<QRadioButton*>(child->object()) &&
                child->role() != QAccessible::RadioButton)
                out.push_back(form_name + ": option key as role " + std::to_string(child->role()) +
                              ", " + what.toStdString());
            // An empty label has nothing to read; the values among them are checked above.
            const bool empty_text = child->role() == QAccessible::StaticText &&
                                    child->text(QAccessible::Value).isEmpty();
            // Trimming makes a name of nothing but blanks count as missing.
            if (needs_a_name(child->role()) && !empty_text &&
                child->text(QAccessible::Name).trimmed().isEmpty())
                out.push_back(form_name + ": unnamed " + what.toStdString());
            walk(form_name, child, out);
        }
    }

    // The order of these members matters: the session is built on the platform, and the host,
    // declared last, is destroyed before the session whose desktop it was given.
    QApplication& app;
    QtPlatform platform;
    Session session;
    std::unique_ptr<QtHost> host;
};

// Faults from all the listed windows are gathered before the one expectation at the end, so a
// failing run names them together instead of stopping at the first.
TEST_P(ScreenReader, FindsFramesRadioButtonsAndNamesInEveryWindow) {
    open_every_window();
    main().click("Command1", 7);
    main().click("entra");
    host->sync();
    std::vector<std::string> found;
    for (const char* form :
         {"form1", "Form28", "Form31", "Form30", "Form29", "Form2", "Form18", "Form3", "Form32"}) {
        for (std::string& f : faults(form))
            found.push_back(std::move(f));
    }
    // These two dialogs are checked one at a time, each being unloaded and the host synced before
    // the next is opened.
    for (const auto& [opens, form] : {std::pair{"salva", "Form6"}, std::pair{"carica", "Form5"}}) {
        main().click(opens);
        host->sync();
        for (std::string& f : faults(form))
            found.push_back(std::move(f));
        session.desktop.unload(*session.desktop.loaded(form));
        host->sync();
    }
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

// One value on the screen and the name it must be read with. Language::column picks the entry of
// names.
struct NamedValue {
    const char* form;
    const char* control;
    int index;
    const char* names[3];  // Italian, German, English
};

// In Form31 the control's name tells which reading to expect: the digit is the level, a final x
// goes with the modulus and a final y with the angle, so "stac2x" is "Level 2: modulus" in
// English.
constexpr NamedValue kValues[] = {
    {"form1", "visualizzatore", -1, {"Display", "Anzeige", "Display"}},
    {"Form2", "Regx", -1, {"X", "X", "X"}},
    {"Form2", "regT", -1, {"T", "T", "T"}},
    {"Form2", "last_x", -1, {"Ultimo x", "Letztes x", "Last x"}},
    {"Form18", "Label1", 3, {"Memoria 3", "Speicher 3", "Memory 3"}},
    {"Form18", "Label1", 12, {"Valore attuale (att)", "Barwert (att)", "Present value (att)"}},
    {"Form28", "num_da", -1, {"Valore da convertire", "Umzurechnender Wert", "Value to convert"}},
    {"Form29", "area", -1, {"Area", "Fläche", "Area"}},
    {"Form31", "riga", 2, {"Livello 2", "Ebene 2", "Level 2"}},
    {"Form31", "stac2x", -1, {"Livello 2: modulo", "Ebene 2: Betrag", "Level 2: modulus"}},
    {"Form31", "stac0y", -1, {"Livello 0: angolo", "Ebene 0: Winkel", "Level 0: angle"}},
};

// A label's name must not displace its content: the name comes from the table, while both the
// value and the text interface must still give exactly what the label shows. Under "deu", column
// 1, Label1 with index 3 in Form18 must be named "Speicher 3".
TEST_P(ScreenReader, ReadsEachValueWithItsName) {
    open_every_window();
    main().click("Command1", 7);
    main().click("entra");
    host->sync();
    for (const NamedValue& v : kValues) {
        auto* label = qobject_cast<QLabel*>(host->widget(v.form, v.control, v.index));
        // Stops the test on a missing label, since the lines below use the pointer unchecked.
        ASSERT_TRUE(label) << v.form << " " << v.control;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
        const std::string where = std::string(v.form) + " " + v.control;
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), v.names[GetParam().column]) << where;
        EXPECT_EQ(a->text(QAccessible::Value), label->text()) << where;
        ASSERT_TRUE(a->textInterface()) << where;
        EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), label->text())
            << where;
    }
}

// The menu item becomes the suffix of the test name, so a failure shows its language, as in
// ReadsEachValueWithItsName/deu.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenReader,
                         ::testing::Values(Language{"ita", 0}, Language{"deu", 1},
                                           Language{"eng", 2}),
                         [](const auto& row) { return std::string(row.param.menu_item); });

}  // namespace
}  // namespace vexio
