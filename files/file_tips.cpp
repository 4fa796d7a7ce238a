#include "files/file_tips.h"

#include <array>

namespace vexio::inline files {

namespace {

constexpr Wording kDrive{"Unità", "Laufwerk", "Drive"};
constexpr Wording kFolders{"Cartelle", "Ordner", "Folders"};
constexpr Wording kStateFiles{"File di stato (.95d)", "Zustandsdateien (.95d)",
                              "State files (.95d)"};
constexpr Wording kTextFiles{"File di testo (.txt)", "Textdateien (.txt)", "Text files (.txt)"};
constexpr Wording kFileName{"Nome del file", "Dateiname", "File name"};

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

constexpr std::array kSnapshotSave = std::to_array<Tip>({
    {"Text1", -1, kFileName},
    {"Drive1", -1, kDrive},
    {"Dir1", -1, kFolders},
    {"File1", -1, kStateFiles},
    {"salva",
     -1,
     {"Salva lo stato della calcolatrice con questo nome (Invio)",
      "Rechnerzustand unter diesem Namen speichern (Eingabe)",
      "Save the calculator state under this name (Enter)"}},
    {"annulla",
     -1,
     {"Chiudi senza salvare (Esc)", "Schließen, ohne zu speichern (Esc)",
      "Close without saving (Esc)"}},
});

constexpr std::array kSnapshotLoad = std::to_array<Tip>({
    {"Drive", -1, kDrive},
    {"Directory", -1, kFolders},
    {"File", -1, kStateFiles},
    {"carica",
     -1,
     {"Carica lo stato della calcolatrice dal file scelto",
      "Rechnerzustand aus der gewählten Datei laden",
      "Load the calculator state from the chosen file"}},
    {"annulla",
     -1,
     {"Chiudi senza caricare (Esc)", "Schließen, ohne zu laden (Esc)",
      "Close without loading (Esc)"}},
});

constexpr std::array kNoteOpen = std::to_array<Tip>({
    {"Drive1", -1, kDrive},
    {"Dir1", -1, kFolders},
    {"File1", -1, kTextFiles},
    {"carica",
     -1,
     {"Aggiungi alla nota le righe del file scelto",
      "Die Zeilen der gewählten Datei an die Notiz anhängen",
      "Add the lines of the chosen file to the note"}},
    {"annulla",
     -1,
     {"Chiudi senza aprire (Esc)", "Schließen, ohne zu öffnen (Esc)",
      "Close without opening (Esc)"}},
});

constexpr std::array kNoteSave = std::to_array<Tip>({
    {"Text1", -1, kFileName},
    {"Drive1", -1, kDrive},
    {"Dir1", -1, kFolders},
    {"File1", -1, kTextFiles},
    {"salva",
     -1,
     {"Salva la nota con questo nome (Invio)", "Notiz unter diesem Namen speichern (Eingabe)",
      "Save the note under this name (Enter)"}},
    {"annulla",
     -1,
     {"Chiudi senza salvare (Esc)", "Schließen, ohne zu speichern (Esc)",
      "Close without saving (Esc)"}},
});

constexpr std::array kErrorBox = std::to_array<Tip>({
    {"Command1",
     -1,
     {"Chiudi il messaggio (Invio)", "Meldung schließen (Eingabe)", "Close the message (Enter)"}},
});

}  // namespace

std::span<const Tip> notepad_tips() {
    return kNotepad;
}
std::span<const Tip> snapshot_save_tips() {
    return kSnapshotSave;
}
std::span<const Tip> snapshot_load_tips() {
    return kSnapshotLoad;
}
std::span<const Tip> note_open_tips() {
    return kNoteOpen;
}
std::span<const Tip> note_save_tips() {
    return kNoteSave;
}
std::span<const Tip> error_box_tips() {
    return kErrorBox;
}

}  // namespace vexio::inline files
