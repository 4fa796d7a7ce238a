#pragma once

class QWidget;

namespace vexio::inline qt_host {

// What screen readers are told about the program's widgets where Qt's own guess is wrong: a
// form's window is a frame (not a filler), an option key a radio button (Qt calls a radio
// button that does not uncheck its neighbours itself a check box), and a label with a name of
// its own ("X", "Memoria 3") keeps its shown text as its value instead of losing it to the name.

// Installs the program's accessible interfaces; once per process, before any window is asked.
void install_accessibility();

// Marks a widget before any screen reader asks about it: the top-level window of a form, or a
// label that a form's control shows.
void mark_form_window(QWidget* window);
void mark_control_label(QWidget* label);

}  // namespace vexio::inline qt_host
