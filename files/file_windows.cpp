/*
 * Ties each file window's name to a factory that makes a new window on each call, all of them
 * sharing one session.
 */
#include "files/file_windows.h"

#include <memory>

#include "files/error_boxes.h"
#include "files/note_dialogs.h"
#include "files/notepad_window.h"
#include "files/snapshot_dialogs.h"
#include "forms/window_names.h"

namespace vexio::inline files {

// The factories hold the session by reference, so it must outlive every use the desktop makes of
// them.
void register_file_windows(Session& s) {
    Desktop& d = s.desktop;
    d.register_form(window_names::kNotepad, [&s] { return std::make_unique<NotepadWindow>(s); });
    for (FileErrorBox box :
         {FileErrorBox::MissingName, FileErrorBox::WrongName, FileErrorBox::CannotOpen}) {
        // `box` is captured by value because the loop variable is gone by the time a stored
        // factory runs; a reference to it would dangle.
        d.register_form(error_box_name(box),
                        [&s, box] { return std::make_unique<ErrorBoxWindow>(s, box); });
    }
    d.register_form(window_names::kLoadSnapshot,
                    [&s] { return std::make_unique<SnapshotLoadDialog>(s); });
    d.register_form(window_names::kSaveSnapshot,
                    [&s] { return std::make_unique<SnapshotSaveDialog>(s); });
    d.register_form(window_names::kOpenNote, [&s] { return std::make_unique<NoteOpenDialog>(s); });
    d.register_form(window_names::kSaveNote, [&s] { return std::make_unique<NoteSaveDialog>(s); });
}

}  // namespace vexio::inline files
