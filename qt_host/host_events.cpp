// The user's actions on the Qt widgets, given to the form models.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include "qt_host/control_widgets.h"
#include "qt_host/form_window.h"
#include "qt_host/key_map.h"
#include "qt_host/qt_host.h"
#include "qt_host/window_attention.h"
#include "qt_host/zoom.h"

namespace vexio::inline qt_host {

namespace {

bool is_text_box(QObject* o) {
    return qobject_cast<QLineEdit*>(o) != nullptr || qobject_cast<QPlainTextEdit*>(o) != nullptr;
}

void insert_character(QObject* o, char32_t ch) {
    const QString text = QString::fromUcs4(&ch, 1);
    if (auto* edit = qobject_cast<QLineEdit*>(o)) {
        // insert() replaces selected text, as typing would. A read-only box is checked here
        // because the call itself does not refuse.
        if (!edit->isReadOnly()) edit->insert(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(o)) {
        if (!plain->isReadOnly()) plain->insertPlainText(text);
    }
}

}  // namespace

void QtHost::watch_view(FormWindow& w, std::size_t i) {
    QWidget* widget = w.views[i].widget;
    // Timers have no widget and so no events to filter.
    if (!widget) return;
    widget->installEventFilter(this);
    // The target keeps the window's address and the view's position, which eventFilter uses to
    // route the widget's events; both must stay as they are while the entry exists.
    targets_.insert(widget, Target{&w, i, false});
}

void QtHost::connect_view(FormWindow& w, std::size_t i) {
    ControlView& v = w.views[i];
    // The handlers below capture copies of the name and index, as a reference to the view would
    // break once the vector of views grows or is cleared.
    const std::string name = v.name;
    const int index = v.index;
    const std::string form_name = w.name;
    // Each signal finds its window again: the form may have gone since the widget was made.
    auto on_form = [this, form_name](const std::function<void(Form&)>& action) {
        // During a sync the program itself is changing the widgets, and such signals must not come
        // back to the form as user actions.
        if (syncing_) return;
        FormWindow* fw = window_of(form_name);
        if (!fw || fw->destroying) return;
        Form* f = fw->form;
        run([&] { action(*f); });
    };
    if (v.timer) {
        QObject::connect(v.timer, &QTimer::timeout, this,
                         [=] { on_form([&](Form& f) { f.tick(name, index); }); });
        return;
    }
    QWidget* widget = v.widget;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, this,
                         [=] { on_form([&](Form& f) { f.click(name, index); }); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // textEdited reports only the user's edits, not setText, so it needs no comparison with
        // the model.
        QObject::connect(edit, &QLineEdit::textEdited, this, [=](const QString& text) {
            on_form([&](Form& f) { f.user_text(name, index, text.toStdString()); });
        });
        auto selection = [this, form_name, i] { track_selection(form_name, i); };
        // Both signals are needed: moving the cursor without a selection changes the position but
        // not the selection.
        QObject::connect(edit, &QLineEdit::selectionChanged, this, selection);
        QObject::connect(edit, &QLineEdit::cursorPositionChanged, this, selection);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        // textChanged also fires when the program sets the text, unlike the line edit's signal.
        // That is why the handler checks syncing_ first and compares with the model before it
        // reports an edit.
        QObject::connect(plain, &QPlainTextEdit::textChanged, this, [=, this] {
            FormWindow* fw = window_of(form_name);
            // The window may have been rebuilt with fewer views since the connection was made, so
            // the position is checked before it is used.
            if (syncing_ || !fw || fw->destroying || i >= fw->views.size()) return;
            const std::string text = plain->toPlainText().toStdString();
            // What the widget shows now; the next sync sets it again only if the model differs.
            fw->views[i].shown.text = text;
            on_form([&](Form& f) {
                if (f.ctl(name, index).text != text) f.user_text(name, index, text);
            });
        });
        QObject::connect(plain, &QPlainTextEdit::cursorPositionChanged, this,
                         [this, form_name, i] { track_selection(form_name, i); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const bool drives = v.kind == ControlKind::DriveList;
        // activated comes only from the user's choice, and also when the same row is chosen again.
        QObject::connect(combo, &QComboBox::activated, this, [=](int row) {
            const std::string text = combo->itemText(row).toStdString();
            on_form([&](Form& f) {
                // A drive list passes on the chosen text, other combo boxes the row number.
                if (drives) {
                    f.user_text(name, index, text);
                } else {
                    f.pick(name, index, row);
                }
            });
        });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        QObject::connect(list, &QListWidget::currentRowChanged, this, [=](int row) {
            // The row is -1 when the list has no current item, for example after it was emptied;
            // that is not a choice.
            if (row >= 0) on_form([&](Form& f) { f.pick(name, index, row); });
        });
        const bool dirs = v.kind == ControlKind::DirList;
        QObject::connect(list, &QListWidget::itemDoubleClicked, this, [=](QListWidgetItem* item) {
            const QString entry = item->text();
            on_form([&](Form& f) {
                if (!dirs) {
                    f.dbl_click(name, index);
                    return;
                }
                // Opening a directory changes the list's path, as choosing it would.
                const QString path = QDir::cleanPath(
                    QDir(QString::fromStdString(f.ctl(name, index).text)).absoluteFilePath(entry));
                // In a list whose text is /home/user, the entry ".." becomes /home/user/.. and,
                // once cleaned, /home. An entry "docs" gives /home/user/docs.
                f.user_text(name, index, path.toStdString());
            });
        });
    }
}

void QtHost::track_selection(const std::string& form_name, std::size_t i) {
    FormWindow* fw = window_of(form_name);
    if (syncing_ || !fw || fw->destroying || i >= fw->views.size()) return;
    FormWindow& w = *fw;
    ControlView& v = w.views[i];
    int start = 0;
    int length = 0;
    if (auto* edit = qobject_cast<QLineEdit*>(v.widget.data())) {
        // selectionStart() is -1 without a selection, so the cursor's position stands in, with
        // length 0. With "ell" selected in "hello" the start is 1 and the length 3.
        start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(v.widget.data())) {
        const QTextCursor cursor = plain->textCursor();
        // A text cursor without a selection reports its position as both start and end, so no
        // separate case is needed.
        start = cursor.selectionStart();
        length = cursor.selectionEnd() - cursor.selectionStart();
    } else {
        return;
    }
    // Only data: the models read the selection when they need it.
    if (Control* c = w.form->find(v.name, v.index)) {
        c->selection_start = start;
        c->selection_length = length;
    }
    // Recorded as shown already, since the selection came from the widget and need not be set on
    // it again.
    v.shown.selection_start = start;
    v.shown.selection_length = length;
}

bool QtHost::eventFilter(QObject* watched, QEvent* event) {
    if (syncing_) return false;
    // Returning false lets the event go on to the widget; returning true ends it here. Objects not
    // registered as targets pass untouched.
    const std::optional<Target> t = target_of(watched);
    if (!t) return false;
    if (t->is_window) return window_event(*t->window, watched, event);
    return control_event(*t->window, t->view, watched, event);
}

// Serves three senders: the native window handle, the window widget and, for Resize only, the
// content area. Apart from Close and claimed keys the events also go on to Qt, so the model
// follows what the window does instead of replacing it.
bool QtHost::window_event(FormWindow& w, QObject* watched, QEvent* event) {
    if (QWindow* handle = w.window->windowHandle(); watched == handle) {
        // The attention flag is taken back only once the window is really on screen, and
        // shown_quietly is cleared so that this happens once for each quiet showing.
        if (event->type() == QEvent::Expose && w.shown_quietly && handle->isExposed()) {
            w.shown_quietly = false;
            clear_attention(*handle);
        }
        return false;
    }
    const bool on_window = watched == w.window;
    if (!on_window && event->type() != QEvent::Resize) return false;
    switch (event->type()) {
        case QEvent::Close: {
            if (w.destroying) return false;
            // Qt must not close the window by itself: the request goes to the desktop model, which
            // deals with the form. A window being destroyed is let through above.
            event->ignore();
            Form* f = w.form;
            run([&] { desktop_.close(*f); });
            return true;
        }
        case QEvent::WindowActivate: {
            Form* f = w.form;
            // Activation counts only for a form the model regards as shown, and while a modal form
            // is up only for that form.
            if (!desktop_.is_shown(*f)) return false;
            if (Form* modal = desktop_.modal(); modal && modal != f) return false;
            run([&] { desktop_.activate(*f); });
            // A window that hands the keyboard back (the registers, the card) leaves the model's
            // choice elsewhere: the real active window follows it every time, not only when
            // the choice changes.
            if (Form* active = desktop_.active(); active && active != f) bring_forward(active);
            return false;
        }
        case QEvent::Move: {
            const QPoint pos = w.window->pos();
            Form& f = *w.form;
            // The stored place is compared in pixels and kept if it already falls on this one.
            // Converting back regardless could change the number of twips although the window has
            // not moved.
            if (pos.x() != w.zoom.px(f.left)) f.left = w.zoom.twips(pos.x());
            if (pos.y() != w.zoom.px(f.top)) f.top = w.zoom.twips(pos.y());
            // Marks the new place as shown, or the next apply_window_properties would move the
            // window to where it already is.
            w.shown.left = f.left;
            w.shown.top = f.top;
            return false;
        }
        case QEvent::Resize: {
            // The window's own size includes the menu bar; the form's size is that of the content,
            // so only the content's event is used.
            if (on_window || !w.form->resizable) return false;
            const QSize size = w.content->size();
            Form* f = w.form;
            // A resize made by the program itself ends with the size the form already has and
            // stops here, so the form's resize handler does not run for it.
            if (size.width() == w.zoom.px(f->width) && size.height() == w.zoom.px(f->height))
                return false;
            f->width = w.zoom.twips(size.width());
            f->height = w.zoom.twips(size.height());
            w.shown.width = f->width;
            w.shown.height = f->height;
            // Runs after the form and the remembered size are both updated, so a handler reads the
            // new size and may set another one.
            run([&] { f->resize(); });
            return false;
        }
        case QEvent::ApplicationWindowIconChange:
            // The program's icon comes after the first frame; pictures of it follow.
            for (const ControlView& v : w.views) {
                if (v.shown.picture == kProgramIcon)
                    show_picture(v.widget, v.shown, picture_dir_, w.zoom);
            }
            return false;
        case QEvent::KeyPress:
            // Keys reach the window itself only when no control has the focus.
            if (QApplication::focusWidget() && QApplication::focusWidget() != w.window)
                return false;
            // The window is passed as the receiver; as it is no text box, a character changed by a
            // handler is not inserted anywhere.
            return key_event(w, w.window, static_cast<QKeyEvent*>(event));
        case QEvent::ShortcutOverride:
            if (QApplication::focusWidget() && QApplication::focusWidget() != w.window)
                return false;
            return claim_access_key(w, static_cast<QKeyEvent*>(event));
        default:
            return false;
    }
}

bool QtHost::control_event(FormWindow& w, std::size_t i, QObject* watched, QEvent* event) {
    const ControlView& v = w.views[i];
    // Copied because a form's handler may change the set of views while it runs, which would leave
    // v dangling.
    const std::string name = v.name;
    const int index = v.index;
    Form* f = w.form;
    switch (event->type()) {
        case QEvent::KeyPress:
            // A key ignored by a child travels on to its parents: only the focused one counts.
            if (watched != QApplication::focusWidget()) return false;
            return key_event(w, watched, static_cast<QKeyEvent*>(event));
        case QEvent::ShortcutOverride:
            // The same test as for the key press, so that an access key is claimed once and not
            // again by each parent.
            if (watched != QApplication::focusWidget()) return false;
            return claim_access_key(w, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus that comes back with the window or after a popup closes has not moved between
            // controls, so the form is not told.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            run([&] { f->set_focus(name, index); });
            return false;
        }
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            // The event still goes on to the widget, which needs the press for its own work.
            run([&] { f->mouse_down(name, index); });
            return false;
        case QEvent::MouseButtonDblClick: {
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            // A button takes a second press as a click of its own.
            if (qobject_cast<QAbstractButton*>(watched)) {
                // Qt sends a double-click event in place of the second press, so without this the
                // form would miss one mouse_down.
                run([&] { f->mouse_down(name, index); });
            } else {
                run([&] { f->dbl_click(name, index); });
            }
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* widget = static_cast<QWidget*>(watched);
            // Buttons report their clicks themselves; labels, pictures and frames are clicked here.
            if (mouse->button() != Qt::LeftButton || qobject_cast<QAbstractButton*>(watched) ||
                is_text_box(watched) || !widget->rect().contains(mouse->position().toPoint()))
                return false;
            if (v.kind == ControlKind::Label || v.kind == ControlKind::Picture ||
                v.kind == ControlKind::Frame)
                run([&] { f->click(name, index); });
            return false;
        }
        default:
            return false;
    }
}

bool QtHost::claim_access_key(FormWindow& w, QKeyEvent* event) {
    const KeyStroke stroke = key_stroke_of(*event);
    // Only Alt with a character that some control answers to is claimed; other combinations are
    // left to the menu bar.
    if (!stroke.alt || stroke.character == 0 || !w.form->mnemonic_control(stroke.character))
        return false;
    // Accepting the override makes Qt deliver the key press instead of the menu's shortcut.
    event->accept();
    return true;
}

bool QtHost::zoom_key(const QKeyEvent& event) {
    if (!(event.modifiers() & Qt::ControlModifier)) return false;
    Zoom chosen;
    switch (event.key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:  // the plus on its key without Shift
            chosen = zoom_.larger();
            break;
        case Qt::Key_Minus:
            chosen = zoom_.smaller();
            break;
        case Qt::Key_0:
            // A default-constructed zoom is the one Ctrl+0 returns to.
            chosen = Zoom{};
            break;
        default:
            return false;
    }
    // At the largest or smallest step the choice may equal the present zoom; then nothing is set
    // or kept, but the key still counts as used.
    if (chosen != zoom_) {
        set_zoom(chosen);
        // The callback is optional and gets the zoom in force after set_zoom.
        if (keep_zoom_) keep_zoom_(zoom_);
    }
    return true;
}

bool QtHost::key_event(FormWindow& w, QObject* watched, QKeyEvent* event) {
    // Zoom keys are taken before the form sees them, so no key handler of a form can receive or
    // block them.
    if (zoom_key(*event)) return true;
    const KeyStroke stroke = key_stroke_of(*event);
    if (stroke.code == 0 && stroke.character == 0) return false;  // a modifier on its own
    Form* f = w.form;
    bool code_kept = false;
    char32_t left = 0;
    // The form returns the character left over after its handlers, 0 for none, and reports through
    // code_kept whether the key code was left alone. An arrow has no character, so left is 0: with
    // code_kept true the widget still moves its cursor, with false the key is swallowed.
    run([&] { left = f->key(stroke, code_kept); });
    // Swallowed, unless a key that types nothing (an arrow, Delete) was left to the widget.
    if (left == 0) return stroke.character != 0 || !code_kept;
    // If "a" comes back as "a", the widget types it itself. If it comes back as "A", that is
    // inserted below and the original press is consumed. Values under 32 are control characters
    // and are not inserted, though the press is consumed all the same.
    if (left == stroke.character) return false;
    // A handler changed the character: the text box gets the new one instead.
    if (is_text_box(watched) && left >= 32) insert_character(watched, left);
    return true;
}

}  // namespace vexio::inline qt_host
