#pragma once

#include "forms/form.h"
#include "session/session.h"

namespace vexio::inline files {

// The three file error boxes.
enum class FileErrorBox {
    MissingName,  // Form4: a save dialog without a name
    WrongName,    // Form9: the load dialog without a ".95d" file, a hidden name to save
    CannotOpen,   // Form10: a file that could not be opened, read or written
};

// Form4, Form9 and Form10: "Errore" on red with one bold line and "O.K.".
// Loading plays the file error sound and puts the box above every window.
class ErrorBoxWindow : public Form {
  public:
    ErrorBoxWindow(Session& s, FileErrorBox box);
    void load() override;

  private:
    static const ControlTable<ErrorBoxWindow>& control_table(FileErrorBox box);

    Session& s_;
    FileErrorBox box_;
};

// The form name of a box ("Form4", "Form9", "Form10").
const char* error_box_name(FileErrorBox box);

// Shows the box modally; when it closes, the window that was active before
// becomes active again.
void show_file_error_box(Session& s, FileErrorBox box);

}  // namespace vexio::inline files
