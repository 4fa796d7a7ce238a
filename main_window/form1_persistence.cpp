// Work of the main window kept by the language tables, the settings file and
// the snapshot; the parts not yet written join later and fill these in.
#include "main_window/form1.h"

namespace vexio {

void Form1::apply_language() {}
void Form1::apply_colour() {}
void Form1::restore_snapshot() {}
// The colour scheme is kept whatever save-on-exit says; a file that cannot be
// written is not reported while the program closes.
void Form1::write_colour_setting() { save_preference(s_, SettingsRecord::Colour); }
void Form1::write_exit_snapshot() {}

}  // namespace vexio
