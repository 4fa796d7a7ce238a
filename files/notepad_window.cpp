/*
 * Keeps a free-text note in one text box and edits it from a menu. Opening and saving are handed
 * to dialogs shown above the main window; copy, cut and paste work here on the box's selection,
 * which is counted in characters and turned into byte ranges by text_range and replace_range. The
 * session's notepad_shown flag decides what the toggle does, and closing or toggling off clears it
 * along with hiding the window. Closing hides instead of unloading, so the text stays in the
 * control.
 */
#include "files/notepad_window.h"

#include <algorithm>
#include <vector>

#include "core/text_file.h"
#include "files/text_ranges.h"
#include "forms/window_frame.h"
#include "forms/window_names.h"
#include "session/companion_window.h"

namespace vexio::inline files {

namespace {

constexpr Rgb kLightGrey = rgb(0xE0E0E0);
constexpr int kWidth = 4800;
constexpr int kHeight = client_height(3600, true);

// Offset of the notepad from the main window's corner.
constexpr int kOffsetLeft = 4460;
constexpr int kOffsetTop = 3400;

}  // namespace

// Built on the first call and shared by later windows; ControlTable cannot be copied, so callers
// get a reference. An empty title adds no Title entry to its texts, so the caption comes from the
// constructor.
const ControlTable<NotepadWindow>& NotepadWindow::control_table() {
    // The text box fills the client area, now and after every resize.
    static const ControlTable<NotepadWindow> table(
        {},  // the title is the designed one in every language
        {
            {.control = {.name = "Note",
                         .kind = ControlKind::TextBox,
                         .width = kWidth,
                         .height = kHeight,
                         .back = kLightGrey,
                         .multiline = true},
             .tip = {"Note", "Notizen", "Notes"}},
        });
    return table;
}

// The captions are the same in every language, the tips follow it.
const MenuTable<NotepadWindow>& NotepadWindow::menu_table() {
    // Inside a static member the lambdas may reach the private s_ and the private editing methods.
    // They take the window as an argument because one table serves every instance.
    static const MenuTable<NotepadWindow> table({
        {.name = "mmenu",
         .caption = "MENU",
         .tip = {"Apri, salva, copia, taglia e incolla",
                 "Öffnen, speichern, kopieren, ausschneiden, einfügen",
                 "Open, save, copy, cut and paste"},
         .items = {{.name = "apri",
                    .caption = "&Apri",
                    .tip = {"Aggiungi alla nota le righe di un file di testo",
                            "Die Zeilen einer Textdatei an die Notiz anhängen",
                            "Add the lines of a text file to the note"},
                    .choose =
                        [](NotepadWindow& w) {
                            show_above_main(w.s_, w.s_.desktop.form(window_names::kOpenNote));
                        }},
                   {.name = "salva",
                    .caption = "&Salva",
                    .tip = {"Salva la nota in un file di testo",
                            "Notiz in einer Textdatei speichern", "Save the note to a text file"},
                    .choose =
                        [](NotepadWindow& w) {
                            show_above_main(w.s_, w.s_.desktop.form(window_names::kSaveNote));
                        }},
                   {.name = "copia",
                    .caption = "&Copia",
                    .tip = {"Copia il testo selezionato", "Markierten Text kopieren",
                            "Copy the selected text"},
                    .choose = [](NotepadWindow& w) { w.copy_selection(); }},
                   {.name = "taglia",
                    .caption = "&Taglia",
                    .tip = {"Taglia il testo selezionato", "Markierten Text ausschneiden",
                            "Cut the selected text"},
                    .choose = [](NotepadWindow& w) { w.cut_selection(); }},
                   {.name = "incolla",
                    .caption = "&Incolla",
                    .tip = {"Incolla il testo degli appunti",
                            "Text aus der Zwischenablage einfügen", "Paste the clipboard's text"},
                    .choose = [](NotepadWindow& w) { w.paste(); }}}},
    });
    return table;
}

NotepadWindow::NotepadWindow(Session& s) : Form(window_names::kNotepad), s_(s) {
    caption = "Form3";  // the designed caption, which is also its name
    width = kWidth;
    height = kHeight;
    resizable = true;
    add_rows(control_table());

    add_menus(menu_table());
    apply_tips(*this, s_.state.language);
    set_focus("Note");
}

void NotepadWindow::activate() {
    share_topmost_band(s_, *this, always_on_top(s_.state));
}

void NotepadWindow::resize() {
    // The box keeps the default left and top of 0, so taking over the window's size is enough to
    // fill it.
    Control& note = ctl("Note");
    note.width = width;
    note.height = height;
}

bool NotepadWindow::query_unload() {
    // The window's own close command hides it, so a click does not lose the note.
    s_.desktop.hide(*this);
    s_.state.notepad_shown = false;
    // Returning false makes Desktop::close stop before unload(), which would destroy the form and
    // its text.
    return false;
}

void NotepadWindow::append_lines(const std::vector<std::string>& lines) {
    // Builds the whole text in a copy and stores it with a single set_text, however many lines
    // come in.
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
    // The copy must come first, while text and selection are still whole. Cutting 6 characters at
    // 5 from "hello world" then leaves "hello" with the caret at 5.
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
    // Converted before it is counted, so the caret moves by what is really inserted: "XYZ" over
    // two characters at 1 in "abcd" gives "aXYZd" and the caret at 4.
    const std::string inserted = plain_line_ends(*clip);
    Control& note = ctl("Note");
    // replace_range clips the start by itself, but the caret computed below needs the clipped
    // value too.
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
    // Uses loaded() because form() would create the window just to hide it. The flag is cleared
    // even when no window is loaded.
    if (Form* w = s.desktop.loaded(window_names::kNotepad)) s.desktop.hide(*w);
    s.state.notepad_shown = false;
}

}  // namespace vexio::inline files
