#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "files/file_texts.h"
#include "forms/form.h"
#include "session/session.h"

namespace vexio::inline files {

// The names of a dialog's drive, directory and file lists.
struct BrowserNames {
    const char* drive;
    const char* dir;
    const char* file;
};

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
    FileDialog(Session& s, std::string name, BrowserNames names, std::string pattern);

    // Fills the lists with the process's current directory (the root when it
    // cannot be read).
    void start_browsing();

    // The user clicked a file of the file list.
    virtual void file_clicked(const std::string& file) = 0;
    // The dialog's own key (a double click on a file presses it).
    virtual void accept() = 0;
    // The lists now show another directory.
    virtual void directory_shown() {}

    // The parts every dialog places alike: the name box Text1 of a save
    // dialog (it takes the first focus), the label that shows a path, and the dialog's own key
    // beside "annulla" (which plays the key sound and closes the dialog).
    void add_name_box();
    void add_path_label(const char* label_name);
    void add_keys(const char* accept_key);
    // The tips and the text tables (title, keys) in the user's language.
    void set_captions();
    // Closes the dialog (its modal continuation runs).
    void close_dialog();

    Session& s_;

  private:
    void drive_changed();
    void directory_changed();
    void directory_opened();

    BrowserNames names_;
    std::vector<std::string> drives_;
    std::string directory_;
    std::string drive_;
};

// A save dialog: the name box Text1, the path label Label1 and the key
// "salva" beside the lists; a click on a file puts its name in the box.
class SaveDialog : public FileDialog {
  protected:
    SaveDialog(Session& s, std::string name, std::string pattern);

  private:
    void file_clicked(const std::string& file) override;
    void directory_shown() override;
};

// The text of a directory label: the directory followed by one separator.
std::string directory_label(const std::string& directory);

}  // namespace vexio::inline files
