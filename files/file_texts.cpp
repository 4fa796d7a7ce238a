/*
 * Keeps the key captions and window titles of the file dialogs in compile-time tables and hands
 * them out as spans. The arrays have static storage, so a span stays valid after the call.
 */
#include "files/file_texts.h"

#include <array>

namespace vexio::inline files {

namespace {

using enum TextKind;

constexpr std::array kKeys = std::to_array<Text>({
    {Caption, "salva", -1, {"SALVA", "SAVE", "SAVE"}},
    {Caption, "carica", -1, {"CARICA", "LOAD", "LOAD"}},
    {Caption, "annulla", -1, {"ANNULLA", "CANCEL", "CANCEL"}},
});

constexpr std::array kSaveTitle{Text{Title, "", -1, {"Salva un file", "Save", "Save"}}};
constexpr std::array kSnapshotLoadTitle{Text{Title, "", -1, {"Carica un file", "Load", "Load"}}};
// Shares two wordings with kSnapshotLoadTitle but has a shorter Italian one, hence a separate
// table.
constexpr std::array kNoteOpenTitle{Text{Title, "", -1, {"Carica", "Load", "Load"}}};

}  // namespace

std::span<const Text> file_dialog_keys() {
    return kKeys;
}

std::span<const Text> save_dialog_title() {
    return kSaveTitle;
}

std::span<const Text> snapshot_load_title() {
    return kSnapshotLoadTitle;
}

std::span<const Text> note_open_title() {
    return kNoteOpenTitle;
}

}  // namespace vexio::inline files
