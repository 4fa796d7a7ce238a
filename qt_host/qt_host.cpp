#include "qt_host/qt_host.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>
#include <utility>

#include "qt_host/accessibility.h"
#include "qt_host/caption_style.h"
#include "qt_host/control_widgets.h"
#include "qt_host/file_lists.h"
#include "qt_host/form_window.h"
#include "session/unexpected_failure.h"

namespace vexio::inline qt_host {

namespace {

// Menus, message boxes and tips take the application's font: the desktop's, at the zoom.
void scale_application_font(const QFont& desktop_font, Zoom zoom) {
    QFont f = desktop_font;
    if (f.pointSizeF() > 0) {
        f.setPointSizeF(zoom.points(f.pointSizeF()));
    } else {
        f.setPixelSize(static_cast<int>(zoom.points(f.pixelSize())));
    }
    QApplication::setFont(f);
}

}  // namespace

QtHost::QtHost(Desktop& desktop, QString picture_dir, Zoom zoom,
               std::function<void(Zoom)> keep_zoom)
    : desktop_(desktop),
      picture_dir_(std::move(picture_dir)),
      zoom_(zoom),
      keep_zoom_(std::move(keep_zoom)),
      desktop_font_(QApplication::font()) {
    // The desktop, not Qt, decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
    install_accessibility();
    // The desktop's style draws the captions, with access letters that read right.
    if (!dynamic_cast<CaptionStyle*>(QApplication::style()))
        QApplication::setStyle(
            new CaptionStyle(QStyleFactory::create(QApplication::style()->name())));
    if (zoom_ != Zoom{}) scale_application_font(desktop_font_, zoom_);
    sync();
}

QtHost::~QtHost() {
    if (zoom_ != Zoom{}) QApplication::setFont(desktop_font_);
    // No event of theirs is running now: the windows can go at once.
    for (auto& w : windows_) {
        forget(*w);
        delete w->window;
        w->window = nullptr;
    }
    windows_.clear();
}

namespace {

// Tells the user about a failure that ended an event early; the program goes on.
void report_failure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexio: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "vexio: unexpected failure\n");
    }
    QMessageBox::critical(nullptr, QString::fromUtf8(kProgramTitle),
                          QString::fromStdString(unexpected_failure_text(failure)));
}

}  // namespace

void QtHost::run(const std::function<void()>& model_event) {
    // The event boundary: nothing thrown below may reach Qt's event loop.
    ++events_running_;
    try {
        model_event();
    } catch (...) {
        report_failure(std::current_exception());
    }
    --events_running_;
    try {
        sync();
    } catch (...) {
        report_failure(std::current_exception());
    }
    if (events_running_ == 0 && waiting_event_) run(std::exchange(waiting_event_, {}));
}

void QtHost::run_between_events(std::function<void()> model_event) {
    if (events_running_ == 0) {
        run(model_event);
        return;
    }
    // Handlers ask their questions in message boxes with event loops of their own; the event
    // cannot run inside one, as the handler goes on with its window's form once it returns.
    waiting_event_ = std::move(model_event);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->reject();
    }
}

FormWindow* QtHost::window_of(std::string_view form_name) const {
    for (const auto& w : windows_) {
        if (w->name == form_name) return w.get();
    }
    return nullptr;
}

QWidget* QtHost::window(std::string_view form_name) const {
    FormWindow* w = window_of(form_name);
    return w ? w->window : nullptr;
}

QWidget* QtHost::widget(std::string_view form_name, std::string_view control, int index) const {
    FormWindow* w = window_of(form_name);
    if (!w) return nullptr;
    ControlView* v = w->view(control, index);
    return v ? v->widget.data() : nullptr;
}

QAction* QtHost::menu_action(std::string_view form_name, std::string_view item) const {
    FormWindow* w = window_of(form_name);
    return w && w->menus ? w->menus->action(std::string(item)) : nullptr;
}

void QtHost::set_zoom(Zoom zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    scale_application_font(desktop_font_, zoom_);
    for (auto& w : windows_)
        w->rezoom(zoom_, picture_dir_);
    sync();
}

void QtHost::forget(FormWindow& w) {
    w.destroying = true;
    for (auto it = targets_.begin(); it != targets_.end();) {
        it = it->window == &w ? targets_.erase(it) : std::next(it);
    }
    if (last_active_ == w.form) last_active_ = nullptr;
}

void QtHost::sync() {
    if (syncing_) return;
    syncing_ = true;
    std::exception_ptr failure;
    try {
        const std::vector<Form*> forms = desktop_.loaded_forms();
        // Windows of unloaded forms go first; their forms no longer exist.
        for (auto it = windows_.begin(); it != windows_.end();) {
            if (std::find(forms.begin(), forms.end(), (*it)->form) == forms.end()) {
                forget(**it);
                it = windows_.erase(it);
            } else {
                ++it;
            }
        }
        for (Form* f : forms) {
            FormWindow* w = nullptr;
            for (auto& existing : windows_) {
                if (existing->form == f) w = existing.get();
            }
            if (!w || w->name != f->name()) {
                if (w) {
                    forget(*w);
                    std::erase_if(windows_, [w](const auto& p) { return p.get() == w; });
                }
                w = &create_window(*f);
            }
            sync_window(*w);
        }
        for (auto& w : windows_)
            sync_visibility(*w);
        if (Form* active = desktop_.active(); active != last_active_) {
            last_active_ = active;
            bring_forward(active);
        }
        for (auto& w : windows_)
            sync_focus(*w);
    } catch (...) {
        failure = std::current_exception();
    }
    syncing_ = false;
    // Reported once the windows may take events again: the report is a modal box.
    if (failure) report_failure(failure);
    if (desktop_.finished() && !quit_requested_) {
        quit_requested_ = true;
        // Queued, so that it also ends a program whose event loop has not started yet.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }
}

FormWindow& QtHost::create_window(Form& f) {
    auto owned = std::make_unique<FormWindow>(f);
    FormWindow& w = *owned;
    w.zoom = zoom_;
    windows_.push_back(std::move(owned));
    if (!f.menus().empty()) {
        w.menu_bar = new QMenuBar(w.window);
        w.layout->setMenuBar(w.menu_bar);
        const std::string form_name = f.name();
        w.menus = std::make_unique<FormMenus>(
            w.menu_bar,
            [this, form_name](const std::string& item) {
                run([&] {
                    if (FormWindow* fw = window_of(form_name)) fw->form->menu_click(item);
                });
            },
            [this, form_name](const std::string& item) {
                FormWindow* fw = window_of(form_name);
                if (syncing_ || !fw || !fw->form->has_menu_handler(item)) return;
                run([&] { fw->form->menu_click(item); });
            });
    }
    w.window->installEventFilter(this);
    w.content->installEventFilter(this);
    targets_.insert(w.window, Target{&w, 0, true});
    targets_.insert(w.content, Target{&w, 0, true});
    return w;
}

void QtHost::bring_forward(Form* f) {
    FormWindow* w = f ? window_of(f->name()) : nullptr;
    // Asking for the window that is active already would queue a stale request with the window
    // manager, which then fights the user's next choice.
    if (!w || !w->window->isVisible() || QApplication::activeWindow() == w->window) return;
    w->window->raise();
    w->window->activateWindow();
}

void QtHost::sync_window(FormWindow& w) {
    if (!w.matches_controls()) {
        for (auto it = targets_.begin(); it != targets_.end();) {
            it = (it->window == &w && !it->is_window) ? targets_.erase(it) : std::next(it);
        }
        w.clear_controls();
    }
    sync_controls(w);
    if (w.menus) w.menus->sync(w.form->menus());
    // A window the model does not make active appears without taking the keyboard, also when
    // new flags show it again.
    w.window->setAttribute(Qt::WA_ShowWithoutActivating, desktop_.active() != w.form);
    w.type = desktop_.owner(*w.form) ? Qt::Dialog : Qt::Window;
    w.apply_window_properties();
}

void QtHost::sync_controls(FormWindow& w) {
    const std::size_t known = w.views.size();
    w.add_missing_controls();
    for (std::size_t i = known; i < w.views.size(); ++i) {
        watch_view(w, i);
        connect_view(w, i);
    }
    auto& controls = w.form->controls();
    bool captions_changed = false;
    bool layout_changed = false;
    for (std::size_t i = 0; i < w.views.size(); ++i) {
        ControlView& v = w.views[i];
        // The model's controls are data; lists of the file system are filled here.
        Control& c = const_cast<Control&>(controls[i]);
        if (v.kind == ControlKind::Timer) {
            sync_timer(v, c);
            continue;
        }
        refresh_file_list(c, v);
        const Control& was = v.shown;
        const bool placed = v.first || c.left != was.left || c.top != was.top ||
                            c.width != was.width || c.height != was.height ||
                            c.visible != was.visible;
        if (placed || c.text != was.text || !same_font(c.font, was.font) ||
            c.alignment != was.alignment || c.border != was.border) {
            v.refit = true;
            captions_changed = true;
            layout_changed = layout_changed || placed;
        }
        try {
            apply_control(v.widget, c, v.shown, v.first, picture_dir_, w.zoom);
        } catch (const std::bad_alloc&) {
            // No room for the new text: the control goes back to the text its widget still
            // shows, so a note that was there stays, and the failure is reported.
            c.text = v.shown.text;
            throw;
        }
        v.first = false;
    }
    if (captions_changed) w.fit_captions(layout_changed);
}

void QtHost::sync_timer(ControlView& v, const Control& c) {
    if (!v.timer) return;
    const bool runs = c.enabled && c.interval_ms > 0;
    if (!runs) {
        v.timer->stop();
    } else if (!v.timer->isActive() || v.timer->interval() != c.interval_ms) {
        v.timer->start(c.interval_ms);
    }
    v.shown = c;
}

void QtHost::refresh_file_list(Control& c, const ControlView& v) {
    if (c.kind != ControlKind::DriveList && c.kind != ControlKind::DirList &&
        c.kind != ControlKind::FileList)
        return;
    if (!v.first && c.text == v.shown.text && c.pattern == v.shown.pattern) return;
    c.items = file_list_entries(c);
    if (c.kind != ControlKind::DriveList) c.list_index = -1;
}

void QtHost::sync_visibility(FormWindow& w) {
    const bool visible = desktop_.is_shown(*w.form);
    if (visible == w.window->isVisible()) return;
    if (!visible) {
        w.window->hide();
        return;
    }
    // Qt shows a modal window without blocking, as the desktop expects.
    w.window->setWindowModality(desktop_.modal() == w.form ? Qt::ApplicationModal : Qt::NonModal);
    const Form* owner = desktop_.owner(*w.form);
    w.keep_with(owner ? window_of(owner->name()) : nullptr);
    if (QWindow* handle = w.window->windowHandle(); !targets_.contains(handle)) {
        handle->installEventFilter(this);
        targets_.insert(handle, Target{&w, 0, true});
    }
    w.shown_quietly = w.window->testAttribute(Qt::WA_ShowWithoutActivating);
    w.window->show();
}

void QtHost::sync_focus(FormWindow& w) {
    if (!w.window->isVisible() || w.form->focus_name().empty()) return;
    ControlView* v = w.view(w.form->focus_name(), w.form->focus_index());
    QWidget* target = v ? v->widget.data() : nullptr;
    if (!target || !target->isVisible() || !target->isEnabled() ||
        target->focusPolicy() == Qt::NoFocus)
        return;
    if (w.window->isActiveWindow()) {
        if (QApplication::focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
    } else if (w.window->focusWidget() != target) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

std::optional<QtHost::Target> QtHost::target_of(QObject* o) const {
    auto it = targets_.find(o);
    if (it == targets_.end() || it->window->destroying) return std::nullopt;
    return *it;
}

}  // namespace vexio::inline qt_host
