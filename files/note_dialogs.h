#pragma once

#include <string>

#include "files/file_dialog.h"

namespace vexio::inline files {

// Form7, the notepad's open dialog: appends the lines of a ".txt" file to the note.
class NoteOpenDialog : public FileDialog {
  public:
    explicit NoteOpenDialog(Session& s);
    // Puts itself above every window.
    void activate() override;

  private:
    static const DialogTable& control_table();
    void file_clicked(const std::string& file) override;
    void accept() override;
};

// Form8, the notepad's save dialog: writes the note to a ".txt" file.
class NoteSaveDialog : public SaveDialog {
  public:
    explicit NoteSaveDialog(Session& s);
    // Puts itself above every window.
    void activate() override;

  private:
    static const DialogTable& control_table();
    void accept() override;
};

}  // namespace vexio::inline files
