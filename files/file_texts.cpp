#include "files/file_texts.h"

#include <array>

namespace vexio {

namespace {

struct Texts {
    std::string it, en, de;
};

// One row per FileText, in its order.
const std::array<Texts, static_cast<std::size_t>(FileText::Count)> kTexts{{
    {"Salva un file", "Save", "Save"},
    {"Carica un file", "Load", "Load"},
    {"Carica", "Load", "Load"},
    {"Salva un file", "Save", "Save"},
    {"SALVA", "SAVE", "SAVE"},
    {"CARICA", "LOAD", "LOAD"},
    {"ANNULLA", "CANCEL", "CANCEL"},
    {"Il file esiste.\nVuoi sovrascriverlo?", "The file exists.\n Will yoy overwrite it?",
     "Der file existiert.\nWill du überschreiben ihn?"},
    {"Inserire dischetto nel floppy", "Put a diskette into floppy", "Put a diskette into floppy"},
    {"Manca il nome del file!", "File name missing!", "Es fehlt der Filename!"},
    {"Nome di file errato o mancante!", "File's name wrong or missing!",
     "Der Filename ist falsch or es fehlt!"},
    {"Impossibile aprire il File !", "Impossibile aprire il File !",
     "Impossibile aprire il File !"},
}};

}  // namespace

const std::string& file_text(FileText text, const std::string& language) {
    const Texts& t = kTexts[static_cast<std::size_t>(text)];
    if (language == "en") return t.en;
    if (language == "de") return t.de;
    return t.it;
}

}  // namespace vexio
