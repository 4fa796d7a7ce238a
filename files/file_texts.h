#pragma once

#include <string>

namespace vexio {

// Every text the file dialogs, the error boxes and their questions show.
enum class FileText {
    SaveTitle,      // the snapshot save dialog Form6
    LoadTitle,      // the snapshot load dialog Form5
    NoteOpenTitle,  // the notepad's open dialog Form7
    NoteSaveTitle,  // the notepad's save dialog Form8
    SaveKey,
    LoadKey,
    CancelKey,
    Overwrite,  // two lines
    InsertDiskette,
    MissingName,  // Form4
    WrongName,    // Form9
    CannotOpen,   // Form10
    Count,
};

// The text in the language ("it", "en" or "de"; any other shows the Italian).
const std::string& file_text(FileText text, const std::string& language);

// The title of the program's message boxes.
inline constexpr const char* kMessageTitle = "Vexio";

}  // namespace vexio
