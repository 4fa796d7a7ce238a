// Work of the main window kept by the language tables, the settings file and
// the snapshot; those join later and fill these in.
#include "main_window/form1.h"

namespace vexio {

void Form1::apply_language() {}
void Form1::apply_colour() {}
void Form1::restore_snapshot() {}
void Form1::write_colour_setting() {}
void Form1::write_exit_snapshot() {}

}  // namespace vexio
