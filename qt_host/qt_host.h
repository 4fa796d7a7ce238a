#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/desktop.h"
#include "qt_host/zoom.h"

class QAction;
class QKeyEvent;
class QWidget;

namespace vexio::inline qt_host {

struct FormWindow;
struct ControlView;

// Shows the desktop's form models as Qt windows and passes the user's actions
// to them. After every event given to a model it brings every window in line
// with the desktop: windows of newly loaded forms appear, unloaded ones go,
// widgets follow their controls, the focus follows the model's. The
// application quits once the desktop has finished. No calculator logic lives here.
class QtHost : public QObject {
  public:
    // picture_dir: where the controls' pictures are looked up. zoom: the zoom the windows open
    // at; keep_zoom is told each zoom the user chooses with Ctrl+Plus, Ctrl+Minus or Ctrl+0.
    QtHost(Desktop& desktop, QString picture_dir, Zoom zoom = {},
           std::function<void(Zoom)> keep_zoom = {});
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // Brings the Qt windows in line with the desktop.
    void sync();

    // Runs a model event that comes from outside the windows (the desktop session ending):
    // at once between events; while a handler waits for the answer of a message box, that box
    // is closed unanswered and the event runs as soon as the handler has finished.
    void run_between_events(std::function<void()> model_event);

    // The window of a loaded form, the widget of a control, the action of a
    // menu item; nullptr when there is none.
    QWidget* window(std::string_view form_name) const;
    QWidget* widget(std::string_view form_name, std::string_view control, int index = -1) const;
    QAction* menu_action(std::string_view form_name, std::string_view item) const;

    // Shows every window at this zoom: places, sizes, fonts and pictures, menus and message
    // boxes alike.
    void set_zoom(Zoom zoom);
    Zoom zoom() const { return zoom_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Target {
        FormWindow* window = nullptr;
        std::size_t view = 0;
        bool is_window = false;
    };

    // Runs a model event, then brings the windows in line. A failure inside is
    // reported in a message box (and on standard error) and does not end the program.
    void run(const std::function<void()>& model_event);

    FormWindow* window_of(std::string_view form_name) const;
    FormWindow& create_window(Form& f);
    void sync_window(FormWindow& w);
    void sync_controls(FormWindow& w);
    void sync_timer(ControlView& v, const Control& c);
    void sync_visibility(FormWindow& w);
    void sync_focus(FormWindow& w);
    // Asks the window manager to make f's window the active one, unless it is already.
    void bring_forward(Form* f);
    void refresh_file_list(Control& c, const ControlView& v);
    void forget(FormWindow& w);
    void watch_view(FormWindow& w, std::size_t i);
    void connect_view(FormWindow& w, std::size_t i);
    void track_selection(const std::string& form_name, std::size_t i);
    std::optional<Target> target_of(QObject* o) const;

    bool window_event(FormWindow& w, QObject* watched, QEvent* event);
    bool control_event(FormWindow& w, std::size_t i, QObject* watched, QEvent* event);
    bool key_event(FormWindow& w, QObject* watched, QKeyEvent* event);
    // Ctrl+Plus, Ctrl+Minus and Ctrl+0 zoom every window; true when the key was one of them.
    bool zoom_key(const QKeyEvent& event);
    // Alt with a key's access letter: the key wins over a menu title with that letter.
    bool claim_access_key(FormWindow& w, QKeyEvent* event);

    Desktop& desktop_;
    QString picture_dir_;
    Zoom zoom_;
    std::function<void(Zoom)> keep_zoom_;
    // The application's font as the desktop gave it, which the zoom scales.
    QFont desktop_font_;
    std::vector<std::unique_ptr<FormWindow>> windows_;
    QHash<QObject*, Target> targets_;
    Form* last_active_ = nullptr;
    bool syncing_ = false;
    bool quit_requested_ = false;
    // Model events under way: more than one while a message box runs its own event loop.
    int events_running_ = 0;
    std::function<void()> waiting_event_;
};

}  // namespace vexio::inline qt_host
