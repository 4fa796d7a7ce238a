#pragma once

#include <string>

#include "files/file_dialog.h"

namespace vexio::inline files {

// Form6, "Salva un file": saves the calculator's state as a user snapshot
// (".95d") under a name typed in Text1 or taken from the file list.
class SnapshotSaveDialog : public SaveDialog {
  public:
    explicit SnapshotSaveDialog(Session& s);

  private:
    static const DialogTable& control_table();
    void accept() override;
};

// Form5, "Carica un file": reads a user snapshot chosen in the file list.
class SnapshotLoadDialog : public FileDialog {
  public:
    explicit SnapshotLoadDialog(Session& s);

  private:
    static const DialogTable& control_table();
    void file_clicked(const std::string& file) override;
    void accept() override;
};

// What the main window's save key does after its own prologue: shows the save
// dialog modally with the main window out of the topmost band meanwhile.
void open_save_dialog(Session& s);

// What the main window's load key does after its own prologue: shows the load
// dialog modally; when it closes, loaded or not, the main window's topmost
// band and always-on-top item follow the state, and the windows are restored
// from it through Session::restore_windows.
void open_load_dialog(Session& s);

}  // namespace vexio::inline files
