/*
 * Tells screen readers what the program's widgets are, where Qt's own description would not do.
 * install_accessibility gives Qt a factory, which Qt asks for an interface by class name; the two
 * mark functions set properties on widgets, and the factory reads them to tell form windows and
 * control labels from other widgets. Mark a widget before its interface is first asked for, as Qt
 * keeps the one it has made.
 */
#include "qt_host/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace vexio::inline qt_host {

namespace {

constexpr const char* kFormWindow = "vexio_form_window";
constexpr const char* kControlLabel = "vexio_control_label";

// A caption as read aloud: without its access-letter markers ("&&" stays one "&").
QString without_markers(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the marker and takes the next character as it stands: "&Save" gives "Save" and
        // "A&&B" gives "A&B". A lone "&" at the end is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

// An option key: the model keeps one of a group checked, so it is a radio button whatever
// Qt's exclusivity setting says.
class OptionKeyAccessible : public QAccessibleWidget {
  public:
    explicit OptionKeyAccessible(QRadioButton* b)
        : QAccessibleWidget(b, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }

    QString text(QAccessible::Text t) const override {
        // A name set on the widget goes first, through the base class; the caption is only the
        // fallback.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return without_markers(button()->text());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        // Press is added here, so doAction must handle it; the inherited actions go on to the base
        // class.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // Acts as a user's click does, signals included, so the program reacts in the same
            // way.
            button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

// A label of a form: its name is its own when the control has one (what the value is), else
// its text; the text is also its value, readable through the text interface.
class ControlLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ControlLabelAccessible(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        // Asked afresh at each call, so a label that gains or loses its picture changes role with
        // it.
        return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: {
                const QString own = widget()->accessibleName();
                return own.isEmpty() ? label()->text() : own;
            }
            case QAccessible::Value:
                return label()->text();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast is needed: the text interface is a second base at another address than the
        // object, and the caller gets a bare void pointer.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text interface of a text nobody edits or selects.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        // `end` is exclusive and mid takes a length: 2 to 5 gives the three characters from 2 on.
        return label()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }
    // No places of single characters are offered: an empty rectangle here, and -1 for any point.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset;
        return {};
    }

  private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// Qt tries the object's own class name first, then those of its base classes, so a class derived
// from QWidget also arrives under "QWidget". Null leaves the widget to Qt's other factories, as
// for a label without the mark. The keys are what make the casts below valid.
QAccessibleInterface* program_accessible(const QString& key, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (key == QLatin1String("QWidget") && w->property(kFormWindow).toBool())
        return new QAccessibleWidget(w, QAccessible::Window);
    if (key == QLatin1String("QRadioButton"))
        return new OptionKeyAccessible(static_cast<QRadioButton*>(w));
    if (key == QLatin1String("QLabel") && w->property(kControlLabel).toBool())
        return new ControlLabelAccessible(static_cast<QLabel*>(w));
    return nullptr;
}

}  // namespace

void install_accessibility() {
    // The initialiser runs on the first call alone, so calling again does nothing.
    static const bool installed = [] {
        QAccessible::installFactory(program_accessible);
        return true;
    }();
    (void)installed;
}

void mark_form_window(QWidget* window) {
    window->setProperty(kFormWindow, true);
}

// Has an effect only on a QLabel or a class derived from it, since the factory reads this mark
// under that key.
void mark_control_label(QWidget* label) {
    label->setProperty(kControlLabel, true);
}

}  // namespace vexio::inline qt_host
