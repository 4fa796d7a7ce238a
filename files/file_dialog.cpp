/*
 * Gives the file dialogs their shared controls and keeps the drive, folder and file lists in step.
 * Choosing a drive or a folder ends in show_directory, which reads the new folder first and
 * changes nothing if that fails, so the handlers can put the old text back and report the error.
 * On success it stores directory_ and drive_, refills the lists and calls directory_shown.
 * SaveDialog adds a name box, filled by a click on a file, and a label with the folder.
 */
#include "files/file_dialog.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/file_lists.h"
#include "files/error_boxes.h"
#include "files/file_messages.h"
#include "forms/window_frame.h"

namespace vexio::inline files {

namespace fs = std::filesystem;

namespace {

// Places shared by every file dialog (twips).
constexpr int kListTop = 540;
constexpr int kListHeight = 2400;
constexpr int kLeftColumn = 120;
constexpr int kRightColumn = 2700;
constexpr int kColumnWidth = 2175;
constexpr int kKeyWidth = 1035;
constexpr int kKeyHeight = 375;
constexpr int kKeyTop = 3480;
constexpr int kLabelTop = 3060;

// The entry a list's choice points at, if any.
const std::string* chosen_entry(const Control& c) {
    // An index of -1 means that nothing is chosen. Callers take null as nothing to do.
    if (c.list_index < 0 || c.list_index >= static_cast<int>(c.items.size())) return nullptr;
    return &c.items[static_cast<std::size_t>(c.list_index)];
}

// The name of the dialog's list of this kind.
std::string list_name(const Form& dialog, ControlKind kind) {
    const auto& controls = dialog.controls();
    const auto it = std::ranges::find(controls, kind, &Control::kind);
    // A table without one of the three lists is a programming error. The constructor calls this,
    // so such a dialog is never completed.
    if (it == controls.end()) throw std::logic_error(dialog.name() + " lacks one of its lists");
    return it->name;
}

}  // namespace

std::string directory_label(const std::string& directory) {
    // The root "/" stays as it is, while "/songs" becomes "/songs/".
    return directory.ends_with('/') ? directory : directory + "/";
}

FileDialog::FileDialog(Session& s, std::string name, const DialogTable& table)
    : Form(std::move(name)), s_(s), drives_(s.platform.files().drives()) {
    width = 5100;
    height = client_height(4500, false);
    close_box = true;
    minimize_box = false;
    add_rows(table);
    // The names of the lists are up to each table, so they are looked up by kind, which works only
    // once the rows have been added.
    names_ = {list_name(*this, ControlKind::DriveList), list_name(*this, ControlKind::DirList),
              list_name(*this, ControlKind::FileList)};
    ctl(names_.drive).items = drives_;
    // Must match the name that cancel_key gives its button.
    cancel_control = "annulla";
}

DialogRow FileDialog::file_list(const char* name, const char* pattern, Wording tip) {
    return {.control = {.name = name,
                        .kind = ControlKind::FileList,
                        .left = kLeftColumn,
                        .top = kListTop,
                        .width = kColumnWidth + 240,
                        .height = kListHeight,
                        .pattern = pattern},
            .tip = tip,
            .click = [](FileDialog& d, int) { d.file_list_clicked(); },
            .dbl_click = [](FileDialog& d, int) { d.accept(); }};
}

DialogRow FileDialog::drive_list(const char* name) {
    return {.control = {.name = name,
                        .kind = ControlKind::DriveList,
                        .left = kRightColumn,
                        .top = 120,
                        .width = kColumnWidth,
                        .height = 315},
            .tip = {"Unità", "Laufwerk", "Drive"},
            .click = [](FileDialog& d, int) { d.drive_clicked(); },
            .change = [](FileDialog& d, int) { d.drive_changed(); }};
}

// There is no click handler: a single click only marks a folder, and a double click opens it.
DialogRow FileDialog::dir_list(const char* name) {
    return {.control = {.name = name,
                        .kind = ControlKind::DirList,
                        .left = kRightColumn,
                        .top = kListTop,
                        .width = kColumnWidth,
                        .height = kListHeight},
            .tip = {"Cartelle", "Ordner", "Folders"},
            .dbl_click = [](FileDialog& d, int) { d.directory_opened(); },
            .change = [](FileDialog& d, int) { d.directory_changed(); }};
}

// The width reaches the right edge of the right column: 2700 + 2175 - 120 = 4755 twips, from 120
// to 4875.
DialogRow FileDialog::path_label(const char* name) {
    return {.control = {.name = name,
                        .kind = ControlKind::Label,
                        .left = kLeftColumn,
                        .top = kLabelTop,
                        .width = kRightColumn + kColumnWidth - kLeftColumn,
                        .height = 255}};
}

DialogRow FileDialog::accept_key(const char* name, Wording caption, Wording tip) {
    return {.control = {.name = name,
                        .kind = ControlKind::Button,
                        .left = kRightColumn,
                        .top = kKeyTop,
                        .width = kKeyWidth,
                        .height = kKeyHeight},
            .caption = caption,
            .tip = tip,
            .click = [](FileDialog& d, int) { d.accept(); }};
}

DialogRow FileDialog::load_key(Wording tip) {
    return accept_key("carica", {"CARICA", "LOAD", "LOAD"}, tip);
}

// 105 twips separate the two keys. This one ends at 2700 + 1035 + 105 + 1035 = 4875, level with
// the right column.
DialogRow FileDialog::cancel_key(Wording tip) {
    return {.control = {.name = "annulla",
                        .kind = ControlKind::Button,
                        .left = kRightColumn + kKeyWidth + 105,
                        .top = kKeyTop,
                        .width = kKeyWidth,
                        .height = kKeyHeight},
            .caption = {"ANNULLA", "CANCEL", "CANCEL"},
            .tip = tip,
            .click = [](FileDialog& d, int) {
                play_key_sound(d.s_);
                d.close_dialog();
            }};
}

void FileDialog::load() {
    const Language language = s_.state.language;
    apply_tips(*this, language);
    apply_texts(*this, language);
    // Browsing starts here and not in the constructor because show_directory calls
    // directory_shown, which has to reach the finished derived dialog.
    start_browsing();
    // The name box when the dialog has one, else the file list.
    set_focus(find("Text1") ? "Text1" : names_.file);
}

void FileDialog::close_dialog() {
    if (Desktop* d = desktop()) d->unload(*this);
}

bool FileDialog::show_directory(const fs::path& dir) {
    const std::string text = directory_text(dir);
    FileSystem& store = s_.platform.files();
    auto dirs = store.directories(text);
    auto files = store.files(text, ctl(names_.file).pattern);
    // Both lists are read before any field changes, so if either fails the dialog still shows the
    // old folder and directory_ still matches it.
    if (!dirs || !files) return false;
    directory_ = text;
    drive_ = drive_of(text, drives_);
    Control& drive = ctl(names_.drive);
    // A drive missing from the list is added, so the search for list_index below always finds an
    // entry.
    if (std::find(drives_.begin(), drives_.end(), drive_) == drives_.end())
        drives_.push_back(drive_);
    drive.items = drives_;
    drive.text = drive_;
    drive.list_index =
        static_cast<int>(std::find(drives_.begin(), drives_.end(), drive_) - drives_.begin());
    // The fields are set directly so that the lists' change handlers do not run again.
    Control& d = ctl(names_.dir);
    d.text = text;
    d.items = std::move(*dirs);
    d.list_index = -1;
    Control& f = ctl(names_.file);
    f.text = text;
    f.items = std::move(*files);
    f.list_index = -1;
    // Comes last, so that the derived dialog already sees the new directory().
    directory_shown();
    return true;
}

void FileDialog::start_browsing() {
    const fs::path current = s_.platform.files().current_directory();
    // An empty or unreadable current directory falls back to the root. If that fails as well, the
    // folder and file lists keep what they had.
    if (!current.empty() && show_directory(current)) return;
    show_directory("/");
}

void FileDialog::drive_changed() {
    Control& drive = ctl(names_.drive);
    if (drive.text == drive_) return;
    // The drive's text is itself the path to show.
    if (!show_directory(drive.text)) {
        // The old text returns before the message, so the control again names the drive whose
        // folders are listed.
        drive.text = drive_;
        s_.platform.message_box(std::string(kInsertDiskette.in(s_.state.language)), caption);
    }
}

void FileDialog::drive_clicked() {
    const Control& c = ctl(names_.drive);
    // set_text, unlike a direct write to the field, runs the change handler, and drive_changed
    // then does the reading. Choosing the entry already shown does nothing.
    if (const std::string* entry = chosen_entry(c); entry && *entry != c.text)
        set_text(names_.drive, *entry);
}

void FileDialog::directory_changed() {
    Control& dir = ctl(names_.dir);
    if (dir.text == directory_) return;
    // A relative text is joined to directory_, so "songs" under "/home" gives "/home/songs"; an
    // absolute one replaces it.
    const fs::path target = fs::path(directory_) / dir.text;
    if (!show_directory(target)) {
        dir.text = directory_;
        show_file_error_box(s_, FileErrorBox::CannotOpen);
    }
}

void FileDialog::directory_opened() {
    const std::string* entry = chosen_entry(ctl(names_.dir));
    if (!entry) return;
    // The list's text has not been changed on this path, so unlike in directory_changed there is
    // nothing to restore on failure.
    if (!show_directory(fs::path(directory_) / *entry)) {
        show_file_error_box(s_, FileErrorBox::CannotOpen);
    }
}

void FileDialog::file_list_clicked() {
    if (const std::string* entry = chosen_entry(ctl(names_.file))) file_clicked(*entry);
}

SaveDialog::SaveDialog(Session& s, std::string name, const DialogTable& table)
    : FileDialog(s, std::move(name), table) {
    // Must match the name that rows gives the accept key.
    default_control = "salva";
}

// load, directory_shown and file_clicked look up Text1 and Label1 by name, so a control renamed
// here must be renamed there too.
std::vector<DialogRow> SaveDialog::rows(const char* pattern, Wording files_tip, Wording save_tip) {
    return {
        file_list("File1", pattern, files_tip),
        drive_list("Drive1"),
        dir_list("Dir1"),
        {.control = {.name = "Text1",
                     .kind = ControlKind::TextBox,
                     .left = kLeftColumn,
                     .top = 120,
                     .width = kColumnWidth + 240,
                     .height = 315,
                     .border = true},
         .tip = {"Nome del file", "Dateiname", "File name"}},
        path_label("Label1"),
        accept_key("salva", {"SALVA", "SAVE", "SAVE"}, save_tip),
        cancel_key({"Chiudi senza salvare (Esc)", "Schließen, ohne zu speichern (Esc)",
                    "Close without saving (Esc)"}),
    };
}

void SaveDialog::directory_shown() {
    ctl("Label1").text = directory_label(directory());
}

void SaveDialog::file_clicked(const std::string& file) {
    // The entry goes into the box as the list gives it, while the folder is shown only in the
    // label.
    set_text("Text1", file);
    ctl("Label1").text = directory_label(directory());
}

}  // namespace vexio::inline files
