#pragma once

#include <string>
#include <vector>

#include "forms/form.h"
#include "session/session.h"

namespace vexio::inline files {

// Form3, the notepad: one multi-line text box `Note` that fills the window,
// and the menu "MENU" to open and save text files and to copy, cut and paste.
// The note lives as long as the window is loaded; hiding keeps it.
class NotepadWindow : public Form {
  public:
    explicit NotepadWindow(Session& s);

    void activate() override;
    void resize() override;
    // The window's own close command hides it and keeps the note.
    bool query_unload() override;

    // Adds lines to the end of the note, each followed by a line end.
    void append_lines(const std::vector<std::string>& lines);
    const std::string& note() const { return ctl("Note").text; }

  private:
    static const ControlTable<NotepadWindow>& control_table();
    static const MenuTable<NotepadWindow>& menu_table();

    void copy_selection();
    void cut_selection();
    void paste();

    Session& s_;
};

// The note key's work after the main window's prologue: hides the notepad
// when it is shown, otherwise shows it beside the main window, which keeps
// the focus.
void toggle_notepad(Session& s);

// Shows the notepad beside the main window (its top 3400 and left 4460 twips
// from the main window's corner) with notepad_shown = true; the main window stays active.
void show_notepad(Session& s);

}  // namespace vexio::inline files
