#include "qt_host/control_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <new>
#include <vector>

#include "qt_host/accessibility.h"
#include "qt_host/zoom.h"

namespace vexio::inline qt_host {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QColor qcolor(const Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

Qt::Alignment horizontal(Alignment a) {
    switch (a) {
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Centre:
            return Qt::AlignHCenter;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

bool fills_background(ControlKind k) {
    return k == ControlKind::Label || k == ControlKind::Picture || k == ControlKind::Frame ||
           k == ControlKind::OptionButton || k == ControlKind::CheckBox;
}

// The palette roles a control's back and fore colours paint. A container's
// colour reaches its children through Window only, so keys keep their own face.
struct ColourRoles {
    std::vector<QPalette::ColorRole> back;
    std::vector<QPalette::ColorRole> fore;
};

ColourRoles colour_roles(ControlKind k) {
    switch (k) {
        case ControlKind::Button:
            return {{QPalette::Button}, {QPalette::ButtonText}};
        case ControlKind::TextBox:
        case ControlKind::ListBox:
        case ControlKind::DirList:
        case ControlKind::FileList:
            return {{QPalette::Base}, {QPalette::Text}};
        case ControlKind::ComboBox:
        case ControlKind::DriveList:
            return {{QPalette::Button, QPalette::Base}, {QPalette::ButtonText, QPalette::Text}};
        default:
            return {{QPalette::Window}, {QPalette::WindowText}};
    }
}

void apply_colours(QWidget* w, const Control& c) {
    QPalette pal;  // no role set: everything the control does not colour is inherited
    const ColourRoles roles = colour_roles(c.kind);
    if (c.back) {
        for (QPalette::ColorRole role : roles.back)
            pal.setColor(role, qcolor(*c.back));
    }
    if (c.fore) {
        for (QPalette::ColorRole role : roles.fore)
            pal.setColor(role, qcolor(*c.fore));
    }
    w->setPalette(pal);
    w->setAutoFillBackground(c.back.has_value() && fills_background(c.kind));
}

void apply_border(QWidget* w, const Control& c) {
    auto* frame = qobject_cast<QFrame*>(w);
    if (!frame || c.kind == ControlKind::Frame) return;
    if (c.kind != ControlKind::Label && c.kind != ControlKind::Picture) return;
    frame->setFrameStyle(c.border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    frame->setLineWidth(1);
}

void apply_picture(QLabel* label, const Control& c, const QString& picture_dir, Zoom zoom) {
    const QSize box(zoom.px(c.width), zoom.px(c.height));
    if (c.picture == kProgramIcon) {
        // The icon's sizes are drawn for the screen's pixels, sharp at any scale.
        label->setPixmap(QApplication::windowIcon().pixmap(box, label->devicePixelRatioF()));
        return;
    }
    if (c.picture.empty() || picture_dir.isEmpty()) {
        label->setPixmap(QPixmap());
        return;
    }
    QPixmap pixmap(picture_dir + QLatin1Char('/') + qs(c.picture));
    // A picture grows with the zoom and is shown whole in its box, scaled down if need be.
    const QSize wanted = pixmap.size() * (zoom.percent / 100.0);
    if (!pixmap.isNull() && !box.isEmpty() &&
        (wanted != pixmap.size() || wanted.width() > box.width() || wanted.height() > box.height()))
        pixmap =
            pixmap.scaled(wanted.boundedTo(box), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(pixmap);
}

// A program's multi-line text may use Windows line ends; the editor shows plain ones.
QString editor_text(const std::string& text) {
    return qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void apply_items(QWidget* w, const Control& c) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(c.items.size()));
    for (const std::string& item : c.items)
        items.append(qs(item));
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->clear();
        combo->addItems(items);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->clear();
        list->addItems(items);
    }
}

void apply_choice(QWidget* w, const Control& c) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // A combo without a chosen entry shows the entry that matches its text, if any.
        int index = c.list_index;
        if (c.kind == ControlKind::DriveList || index < 0) index = combo->findText(qs(c.text));
        if (combo->currentIndex() != index) combo->setCurrentIndex(index);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (list->currentRow() != c.list_index) list->setCurrentRow(c.list_index);
    }
}

void apply_text(QWidget* w, const Control& c) {
    const QString text = qs(c.text);
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        button->setText(text);
        // Mnemonics reach the model through its own key handling (Alt+letter), not Qt's.
        button->setShortcut(QKeySequence());
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        radio->setText(text);
        radio->setShortcut(QKeySequence());
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        check->setText(text);
        check->setShortcut(QKeySequence());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (c.kind == ControlKind::Label) label->setText(text);
    }
}

// Qt cannot take back a document it failed to build halfway. Before a large text goes into an
// editor, the room it needs there (its text kept twice in UTF-16 beside this copy) is asked for
// once: a failure then leaves the editor as it was.
void make_room_for(const QString& text) {
    constexpr qsizetype kLargeText = qsizetype{1} << 20;
    if (text.size() < kLargeText) return;
    // Asked for and given back untouched; volatile, so that the request is really made.
    void* volatile room = std::malloc(static_cast<std::size_t>(text.size()) * 2 * sizeof(QChar));
    if (!room) throw std::bad_alloc();
    std::free(room);
}

// Properties the user edits in the widget: compared with the widget, not with `shown`. A note's
// text is compared only when it differs from the one shown: `shown` follows the user's edits
// (see connect_view), and a note can be large.
void apply_user_state(QWidget* w, const Control& c, bool text_changed) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const QString text = qs(c.text);
        if (edit->text() != text) edit->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        if (!text_changed) return;
        const QString text = editor_text(c.text);
        if (plain->toPlainText() == text) return;
        make_room_for(text);
        plain->setPlainText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->isCheckable() && button->isChecked() != c.checked)
            button->setChecked(c.checked);
    }
}

void apply_selection(QWidget* w, const Control& c) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setSelection(c.selection_start, c.selection_length);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(c.selection_start);
        cursor.setPosition(c.selection_start + c.selection_length, QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
    }
}

void apply_text_box_settings(QWidget* w, const Control& c) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setReadOnly(c.read_only);
        edit->setAlignment(horizontal(c.alignment) | Qt::AlignVCenter);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->setReadOnly(c.read_only);
    }
}

}  // namespace

void show_picture(QWidget* w, const Control& c, const QString& picture_dir, Zoom zoom) {
    if (auto* label = qobject_cast<QLabel*>(w); label && c.kind == ControlKind::Picture)
        apply_picture(label, c, picture_dir, zoom);
}

void place_control(QWidget* w, const Control& c, Zoom zoom) {
    w->setGeometry(zoom.px(c.left), zoom.px(c.top), zoom.px(c.width), zoom.px(c.height));
}

QFont font_of(const FontSpec& spec, Zoom zoom) {
    QFont f = QApplication::font();
    if (!spec.family.empty()) f.setFamily(qs(spec.family));
    f.setPointSizeF(zoom.points(spec.size));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    return f;
}

bool same_font(const FontSpec& a, const FontSpec& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.family == b.family;
}

QWidget* create_control_widget(const Control& c, QWidget* parent) {
    switch (c.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            mark_control_label(label);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setIndent(2);
            return label;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(parent);
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::TextBox:
            if (c.multiline) {
                // Both scroll bars and no wrapping, as designed: a line is laid out once as one
                // line, where wrapping would lay out the whole note again at every change of
                // the window's width and would redraw a long line's every row at each blink.
                auto* edit = new QPlainTextEdit(parent);
                edit->setLineWrapMode(QPlainTextEdit::NoWrap);
                return edit;
            }
            return new QLineEdit(parent);
        case ControlKind::ComboBox:
        case ControlKind::DriveList:
            return new QComboBox(parent);
        case ControlKind::ListBox:
        case ControlKind::DirList:
        case ControlKind::FileList:
            return new QListWidget(parent);
        case ControlKind::OptionButton: {
            auto* radio = new QRadioButton(parent);
            radio->setAutoExclusive(false);  // the model unchecks the others
            return radio;
        }
        case ControlKind::CheckBox:
            return new QCheckBox(parent);
        case ControlKind::Frame:
            return new QGroupBox(parent);
        case ControlKind::Picture: {
            auto* picture = new QLabel(parent);
            mark_control_label(picture);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return picture;
        }
        case ControlKind::Timer:
            return nullptr;
    }
    return nullptr;
}

void apply_control(QWidget* w, const Control& now, Control& shown, bool first,
                   const QString& picture_dir, Zoom zoom) {
    if (!w) return;
    if (first || now.left != shown.left || now.top != shown.top || now.width != shown.width ||
        now.height != shown.height)
        place_control(w, now, zoom);
    if (first || !same_font(now.font, shown.font)) w->setFont(font_of(now.font, zoom));
    // A new widget already has the inherited palette a control without colours wants.
    if (first ? (now.back || now.fore) : (now.back != shown.back || now.fore != shown.fore))
        apply_colours(w, now);
    if (first || now.border != shown.border) apply_border(w, now);
    if (first || now.alignment != shown.alignment) {
        if (auto* label = qobject_cast<QLabel*>(w); label && now.kind == ControlKind::Label)
            label->setAlignment(horizontal(now.alignment) | Qt::AlignTop);
    }
    const bool text_changed = first || now.text != shown.text;
    if (text_changed) apply_text(w, now);
    if (first ? !now.tip.empty() : now.tip != shown.tip) {
        w->setToolTip(qs(now.tip));
        w->setAccessibleName(qs(now.tip));
    }
    if (first || now.items != shown.items) apply_items(w, now);
    apply_choice(w, now);
    apply_user_state(w, now, text_changed);
    if (first || now.read_only != shown.read_only || now.alignment != shown.alignment)
        apply_text_box_settings(w, now);
    if ((first && (now.selection_start != 0 || now.selection_length != 0)) ||
        (!first && (now.selection_start != shown.selection_start ||
                    now.selection_length != shown.selection_length))) {
        apply_selection(w, now);
    }
    if (first || now.picture != shown.picture || now.width != shown.width ||
        now.height != shown.height)
        show_picture(w, now, picture_dir, zoom);
    if (first || now.tab_stop != shown.tab_stop) {
        if (w->focusPolicy() != Qt::NoFocus)
            w->setFocusPolicy(now.tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (first || now.enabled != shown.enabled) w->setEnabled(now.enabled);
    if (first || now.visible != shown.visible) w->setHidden(!now.visible);
    shown = now;
}

}  // namespace vexio::inline qt_host
