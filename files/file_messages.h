#pragma once

#include "core/language.h"

namespace vexio::inline files {

// Questions and messages the file dialogs show in boxes of the platform's.
inline constexpr Wording kOverwriteQuestion{"Il file esiste.\nVuoi sovrascriverlo?",
                                            "Der file existiert.\nWill du überschreiben ihn?",
                                            "The file exists.\n Will yoy overwrite it?"};
inline constexpr Wording kInsertDiskette{
    "Inserire dischetto nel floppy", "Put a diskette into floppy", "Put a diskette into floppy"};

}  // namespace vexio::inline files
