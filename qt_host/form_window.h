#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "qt_host/form_menus.h"
#include "qt_host/zoom.h"

class QMenuBar;
class QTimer;
class QVBoxLayout;
class QWidget;

namespace vexio::inline qt_host {

// One control as shown: its widget (or timer) and the property values the
// widget shows, so only changes are applied.
struct ControlView {
    std::string name;
    int index = -1;
    ControlKind kind = ControlKind::Label;
    QPointer<QWidget> widget;
    QPointer<QTimer> timer;
    Control shown;
    bool first = true;
    // The caption's point size that reads whole in the widget, and whether it must be found again.
    qreal fitted = 0;
    bool refit = true;
};

// The window properties as shown.
struct WindowShown {
    std::string caption;
    int left = 0, top = 0, width = -1, height = -1;
    std::optional<Rgb> back;
    bool busy_cursor = false;
    unsigned flags = 0;  // Qt window flags last applied; 0 before the first
    bool visible = false;
    bool placed = false;
    bool initialised = false;
};

// The Qt window of one loaded form: a top-level widget with the form's menu
// bar above a content area of the form's size, where the controls live.
struct FormWindow {
    explicit FormWindow(Form& f);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Whether the views still match the form's controls (a reloaded form may differ).
    bool matches_controls() const;
    // Creates widgets for the form's controls that have none yet, in the form's
    // order; windowed controls lie above labels as on the designed window.
    void add_missing_controls();
    // Removes every control widget (for a rebuild).
    void clear_controls();
    // The view of a control; nullptr when none.
    ControlView* view(std::string_view control_name, int index);
    // The Qt window flags for the form's settings.
    unsigned wanted_flags() const;
    // Sets the window's place, size, caption, colours and flags from the form where they changed.
    // A window shown already keeps its native window: the window manager is told the new state.
    void apply_window_properties();
    // Makes the window transient for its owner's window (nullptr: a window of its own), before it
    // is shown.
    void keep_with(FormWindow* owner);
    // Sets every shown caption at the size at which it reads whole: controls marked for a refit
    // (all keys when places or visibility changed, as keys may cover one another) are measured
    // again, and labels side by side take the size of the smallest of them.
    void fit_captions(bool layout_changed);
    // Shows the window at another zoom: controls, fonts and pictures at once; the window's own
    // size and place at the next apply_window_properties.
    void rezoom(Zoom z, const QString& picture_dir);

    Form* form;
    std::string name;
    QWidget* window;  // owned here; deleted later, as it may be inside its own event
    QVBoxLayout* layout;
    QWidget* content;
    QMenuBar* menu_bar = nullptr;
    std::unique_ptr<FormMenus> menus;
    std::vector<ControlView> views;
    // A window that belongs to another is a dialog for the window manager, which then keeps it
    // with that one and above it, and lets tiling managers float it.
    Qt::WindowType type = Qt::Window;
    // Shown without the keyboard and not yet up: the window manager's attention flag is taken
    // back once it is.
    bool shown_quietly = false;
    WindowShown shown;
    Zoom zoom;
    bool destroying = false;
};

}  // namespace vexio::inline qt_host
