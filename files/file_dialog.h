#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "forms/form.h"
#include "session/session.h"

namespace vexio::inline files {

class FileDialog;
using DialogRow = ControlRow<FileDialog>;
using DialogTable = ControlTable<FileDialog>;

// A modal file dialog with a drive list, a directory list and a file list
// filtered by a pattern. Choosing a drive shows its root; opening a directory
// (the user sets the list's path, or double-clicks an entry) shows it in the
// directory and file lists; a double click on a file runs accept().
class FileDialog : public Form {
  public:
    // The directory the lists show.
    const std::string& directory() const { return directory_; }

    // Shows a directory in the lists; false (lists kept) when it cannot be read.
    bool show_directory(const std::filesystem::path& dir);

    // Texts in the user's language, the lists at the current directory, and
    // the focus in the name box of a save dialog, else in the file list.
    void load() override;

  protected:
    // The dialog's controls are its table's rows; the table names its three lists.
    FileDialog(Session& s, std::string name, const DialogTable& table);

    // The rows every dialog places alike (the lists, the label that shows a
    // path, the dialog's own key and "annulla" beside it, which plays the key
    // sound and closes the dialog), with the tips that are the dialog's own.
    static DialogRow file_list(const char* name, const char* pattern, Wording tip);
    static DialogRow drive_list(const char* name);
    static DialogRow dir_list(const char* name);
    static DialogRow path_label(const char* name);
    static DialogRow accept_key(const char* name, Wording caption, Wording tip);
    static DialogRow load_key(Wording tip);
    static DialogRow cancel_key(Wording tip);

    // Fills the lists with the process's current directory (the root when it
    // cannot be read).
    void start_browsing();

    // The user clicked a file of the file list.
    virtual void file_clicked(const std::string& file) = 0;
    // The dialog's own key (a double click on a file presses it).
    virtual void accept() = 0;
    // The lists now show another directory.
    virtual void directory_shown() {}

    // Closes the dialog (its modal continuation runs).
    void close_dialog();

    Session& s_;

  private:
    void drive_changed();
    void drive_clicked();
    void directory_changed();
    void directory_opened();
    void file_list_clicked();

    // The names of the drive, directory and file lists.
    struct ListNames {
        std::string drive, dir, file;
    };
    ListNames names_;
    std::vector<std::string> drives_;
    std::string directory_;
    std::string drive_;
};

// A save dialog: the name box Text1 (it takes the first focus), the path label
// Label1 and the key "salva" beside the lists; a click on a file puts its name
// in the box.
class SaveDialog : public FileDialog {
  protected:
    SaveDialog(Session& s, std::string name, const DialogTable& table);

    // The title both save dialogs bear.
    static constexpr Wording kTitle{"Salva un file", "Save", "Save"};
    // A save dialog's rows: its files and what its key saves are its own.
    static std::vector<DialogRow> rows(const char* pattern, Wording files_tip, Wording save_tip);

  private:
    void file_clicked(const std::string& file) override;
    void directory_shown() override;
};

// The text of a directory label: the directory followed by one separator.
std::string directory_label(const std::string& directory);

}  // namespace vexio::inline files
