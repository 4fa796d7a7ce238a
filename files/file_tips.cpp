/*
 * Keeps the notepad's tips in a compile-time table and hands it out as a span, which stays valid
 * because the array has static storage.
 */
#include "files/file_tips.h"

#include <array>

namespace vexio::inline files {

namespace {

// Wordings stand in the order Italian, German, English. Position alone tells them apart, so a new
// row must keep that order. The first row carries -1 where the menu rows carry menu_item.
constexpr std::array kNotepad = std::to_array<Tip>({
    {"Note", -1, {"Note", "Notizen", "Notes"}},
    {"mmenu",
     menu_item,
     {"Apri, salva, copia, taglia e incolla", "Öffnen, speichern, kopieren, ausschneiden, einfügen",
      "Open, save, copy, cut and paste"}},
    {"apri",
     menu_item,
     {"Aggiungi alla nota le righe di un file di testo",
      "Die Zeilen einer Textdatei an die Notiz anhängen",
      "Add the lines of a text file to the note"}},
    {"salva",
     menu_item,
     {"Salva la nota in un file di testo", "Notiz in einer Textdatei speichern",
      "Save the note to a text file"}},
    {"copia",
     menu_item,
     {"Copia il testo selezionato", "Markierten Text kopieren", "Copy the selected text"}},
    {"taglia",
     menu_item,
     {"Taglia il testo selezionato", "Markierten Text ausschneiden", "Cut the selected text"}},
    {"incolla",
     menu_item,
     {"Incolla il testo degli appunti", "Text aus der Zwischenablage einfügen",
      "Paste the clipboard's text"}},
});

}  // namespace

std::span<const Tip> notepad_tips() {
    return kNotepad;
}

}  // namespace vexio::inline files
