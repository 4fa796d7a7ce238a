#pragma once

#include <QString>

#include "forms/control.h"
#include "qt_host/zoom.h"

class QFont;
class QWidget;

namespace vexio::inline qt_host {

// The Qt widget that shows a control of c's kind, a child of parent; nullptr
// for a timer, which has no widget.
QWidget* create_control_widget(const Control& c, QWidget* parent);

// Brings w in line with the control `now`. `shown` holds what w shows and is
// updated; with first set every property is applied. Texts, check marks and
// choices the user can change are compared with the widget itself.
// picture_dir is where pictures are looked up; zoom scales places, sizes and fonts.
void apply_control(QWidget* w, const Control& now, Control& shown, bool first,
                   const QString& picture_dir, Zoom zoom);
// Sets w's place and size to c's at the zoom.
void place_control(QWidget* w, const Control& c, Zoom zoom);

// Shows the picture a picture control names (kProgramIcon: the application's window icon,
// which may come later; then call again) scaled into its box.
void show_picture(QWidget* w, const Control& c, const QString& picture_dir, Zoom zoom);

// The Qt font for a designed font at the zoom: an empty family is the desktop's UI font.
QFont font_of(const FontSpec& spec, Zoom zoom);

// Whether two font specs are the same.
bool same_font(const FontSpec& a, const FontSpec& b);

}  // namespace vexio::inline qt_host
