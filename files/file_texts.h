#pragma once

#include <span>

#include "forms/texts.h"

namespace vexio::inline files {

// The texts the file dialogs, the error boxes and their questions show.

// The keys of every file dialog: salva or carica, and annulla.
std::span<const Text> file_dialog_keys();

// The titles of the file dialogs.
std::span<const Text> save_dialog_title();    // the snapshot's Form6 and the notepad's Form8
std::span<const Text> snapshot_load_title();  // Form5
std::span<const Text> note_open_title();      // Form7

// Questions and messages in boxes of the platform's.
inline constexpr Wording kOverwriteQuestion{"Il file esiste.\nVuoi sovrascriverlo?",
                                            "Der file existiert.\nWill du überschreiben ihn?",
                                            "The file exists.\n Will yoy overwrite it?"};
inline constexpr Wording kInsertDiskette{
    "Inserire dischetto nel floppy", "Put a diskette into floppy", "Put a diskette into floppy"};

}  // namespace vexio::inline files
