#include "files/notepad_window.h"

#include <algorithm>

#include "core/text_file.h"
#include "files/file_tips.h"
#include "files/text_ranges.h"
#include "forms/window_frame.h"
#include "forms/window_names.h"
#include "session/companion_window.h"

namespace vexio::inline files {

namespace {

constexpr Rgb kLightGrey = rgb(0xE0E0E0);

// Offset of the notepad from the main window's corner.
constexpr int kOffsetLeft = 4460;
constexpr int kOffsetTop = 3400;

MenuItem item(const char* name, const char* caption) {
    return {.name = name, .caption = caption};
}

}  // namespace

NotepadWindow::NotepadWindow(Session& s) : Form(window_names::kNotepad), s_(s) {
    caption = "Form3";  // the designed caption, which is also its name
    width = 4800;
    height = client_height(3600, true);
    resizable = true;
    // The text box fills the client area, now and after every resize.
    add({.name = "Note",
         .kind = ControlKind::TextBox,
         .width = width,
         .height = height,
         .back = kLightGrey,
         .multiline = true});
    menus().push_back(
        {.name = "mmenu",
         .caption = "MENU",
         .items = {item("apri", "&Apri"), item("salva", "&Salva"), item("copia", "&Copia"),
                   item("taglia", "&Taglia"), item("incolla", "&Incolla")}});
    // The captions are the same in every language; the tips follow it.
    tips = {notepad_tips()};
    apply_tips(*this, s_.state.language);
    on_menu("apri", [this] { show_above_main(s_, s_.desktop.form(window_names::kOpenNote)); });
    on_menu("salva", [this] { show_above_main(s_, s_.desktop.form(window_names::kSaveNote)); });
    on_menu("copia", [this] { copy_selection(); });
    on_menu("taglia", [this] { cut_selection(); });
    on_menu("incolla", [this] { paste(); });
    set_focus("Note");
}

void NotepadWindow::activate() {
    share_topmost_band(s_, *this, always_on_top(s_.state));
}

void NotepadWindow::resize() {
    Control& note = ctl("Note");
    note.width = width;
    note.height = height;
}

bool NotepadWindow::query_unload() {
    // The window's own close command hides it, so a click does not lose the note.
    s_.desktop.hide(*this);
    s_.state.notepad_shown = false;
    return false;
}

void NotepadWindow::append_lines(const std::vector<std::string>& lines) {
    std::string text = note();
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    set_text("Note", std::move(text));
}

void NotepadWindow::copy_selection() {
    const Control& note = ctl("Note");
    s_.platform.clipboard_clear();
    s_.platform.clipboard_set_text(
        text_range(note.text, note.selection_start, note.selection_length));
}

void NotepadWindow::cut_selection() {
    copy_selection();
    Control& note = ctl("Note");
    const int start = note.selection_start;
    set_text("Note", replace_range(note.text, start, note.selection_length, {}));
    note.selection_start = std::clamp(start, 0, char_count(note.text));
    note.selection_length = 0;
}

void NotepadWindow::paste() {
    const std::optional<std::string> clip = s_.platform.clipboard_text();
    if (!clip) return;
    const std::string inserted = plain_line_ends(*clip);
    Control& note = ctl("Note");
    const int start = std::clamp(note.selection_start, 0, char_count(note.text));
    set_text("Note", replace_range(note.text, start, note.selection_length, inserted));
    note.selection_start = start + char_count(inserted);
    note.selection_length = 0;
}

void show_notepad(Session& s) {
    show_beside_main(s, window_names::kNotepad, s.state.notepad_shown, kOffsetLeft, kOffsetTop);
}

void toggle_notepad(Session& s) {
    if (!s.state.notepad_shown) {
        show_notepad(s);
        return;
    }
    if (Form* w = s.desktop.loaded(window_names::kNotepad)) s.desktop.hide(*w);
    s.state.notepad_shown = false;
}

}  // namespace vexio::inline files
