#include "files/file_dialog.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "files/error_boxes.h"
#include "files/file_lists.h"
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
    if (c.list_index < 0 || c.list_index >= static_cast<int>(c.items.size())) return nullptr;
    return &c.items[static_cast<std::size_t>(c.list_index)];
}

}  // namespace

std::string directory_label(const std::string& directory) {
    return directory.ends_with('/') ? directory : directory + "/";
}

FileDialog::FileDialog(Session& s, std::string name, BrowserNames names, std::string pattern)
    : Form(std::move(name)), s_(s), names_(names), drives_(read_drives()) {
    width = 5100;
    height = client_height(4500, false);
    close_box = true;
    minimize_box = false;
    add({.name = names_.file,
         .kind = ControlKind::FileList,
         .left = kLeftColumn,
         .top = kListTop,
         .width = kColumnWidth + 240,
         .height = kListHeight,
         .pattern = std::move(pattern)});
    add({.name = names_.drive,
         .kind = ControlKind::DriveList,
         .left = kRightColumn,
         .top = 120,
         .width = kColumnWidth,
         .height = 315})
        .items = drives_;
    add({.name = names_.dir,
         .kind = ControlKind::DirList,
         .left = kRightColumn,
         .top = kListTop,
         .width = kColumnWidth,
         .height = kListHeight});

    ControlHandlers& drive = on(names_.drive);
    drive.change = [this](int) { drive_changed(); };
    drive.click = [this](int) {
        const Control& c = ctl(names_.drive);
        if (const std::string* entry = chosen_entry(c); entry && *entry != c.text)
            set_text(names_.drive, *entry);
    };
    ControlHandlers& dir = on(names_.dir);
    dir.change = [this](int) { directory_changed(); };
    dir.dbl_click = [this](int) { directory_opened(); };
    ControlHandlers& file = on(names_.file);
    file.click = [this](int) {
        if (const std::string* entry = chosen_entry(ctl(names_.file))) file_clicked(*entry);
    };
    file.dbl_click = [this](int) { accept(); };
}

void FileDialog::load() {
    set_captions();
    start_browsing();
    // The name box when the dialog has one, else the file list.
    set_focus(find("Text1") ? "Text1" : names_.file);
}

void FileDialog::add_name_box() {
    add({.name = "Text1",
         .kind = ControlKind::TextBox,
         .left = kLeftColumn,
         .top = 120,
         .width = kColumnWidth + 240,
         .height = 315,
         .border = true});
}

void FileDialog::add_path_label(const char* label_name) {
    add({.name = label_name,
         .kind = ControlKind::Label,
         .left = kLeftColumn,
         .top = kLabelTop,
         .width = kRightColumn + kColumnWidth - kLeftColumn,
         .height = 255});
}

void FileDialog::add_keys(const char* accept_key) {
    for (const char* key : {accept_key, "annulla"}) {
        add({.name = key,
             .kind = ControlKind::Button,
             .left = key == accept_key ? kRightColumn : kRightColumn + kKeyWidth + 105,
             .top = kKeyTop,
             .width = kKeyWidth,
             .height = kKeyHeight});
    }
    cancel_control = "annulla";
    on(accept_key).click = [this](int) { accept(); };
    on("annulla").click = [this](int) {
        play_key_sound(s_);
        close_dialog();
    };
}

void FileDialog::set_captions() {
    const Language language = s_.state.language;
    apply_tips(*this, language);
    apply_texts(*this, language);
}

void FileDialog::close_dialog() {
    if (Desktop* d = desktop()) d->unload(*this);
}

bool FileDialog::show_directory(const fs::path& dir) {
    const std::string text = directory_text(dir);
    auto dirs = list_directories(text);
    auto files = list_files(text, ctl(names_.file).pattern);
    if (!dirs || !files) return false;
    directory_ = text;
    drive_ = drive_of(text, drives_);
    Control& drive = ctl(names_.drive);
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
    directory_shown();
    return true;
}

void FileDialog::start_browsing() {
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    if (!ec && show_directory(current)) return;
    show_directory("/");
}

void FileDialog::drive_changed() {
    Control& drive = ctl(names_.drive);
    if (drive.text == drive_) return;
    if (!show_directory(drive.text)) {
        drive.text = drive_;
        s_.platform.message_box(std::string(kInsertDiskette.in(s_.state.language)), caption);
    }
}

void FileDialog::directory_changed() {
    Control& dir = ctl(names_.dir);
    if (dir.text == directory_) return;
    const fs::path target = fs::path(directory_) / dir.text;
    if (!show_directory(target)) {
        dir.text = directory_;
        show_file_error_box(s_, FileErrorBox::CannotOpen);
    }
}

void FileDialog::directory_opened() {
    const std::string* entry = chosen_entry(ctl(names_.dir));
    if (!entry) return;
    if (!show_directory(fs::path(directory_) / *entry)) {
        show_file_error_box(s_, FileErrorBox::CannotOpen);
    }
}

SaveDialog::SaveDialog(Session& s, std::string name, std::string pattern)
    : FileDialog(s, std::move(name), {"Drive1", "Dir1", "File1"}, std::move(pattern)) {
    add_name_box();
    add_path_label("Label1");
    add_keys("salva");
    default_control = "salva";
    text_tables = {save_dialog_title(), file_dialog_keys()};
}

void SaveDialog::directory_shown() {
    ctl("Label1").text = directory_label(directory());
}

void SaveDialog::file_clicked(const std::string& file) {
    set_text("Text1", file);
    ctl("Label1").text = directory_label(directory());
}

}  // namespace vexio::inline files
