#include "triangles/triangle_texts.h"

namespace vexio {

namespace {

constexpr TriangleTexts italian{
    .caption = "Soluzione triangoli",
    .options_title = "Scegliere la combinazione di dati conosciuti",
    .inputs_title = "Introdurre i dati conosciuti",
    .unit_label = "Angoli in",
    .paste_label = "Incolla su",
    .copy_label = "Copia da",
    .error_word = "Errato",
    .compute = "calcola",
    .close = "c&hiudi",
    .results = {"Lato a", "Lato b", "Lato c", "Angolo x", "Angolo y", "Angolo z", "Altezza h",
                "Area"},
    .degrees = "GRADI",
    .radians = "RADIANTI",
};

constexpr TriangleTexts english{
    .caption = "Triangle computing",
    .options_title = "Choose the combination of known data",
    .inputs_title = "Key in the known data",
    .unit_label = "Angle in",
    .paste_label = "Paste on",
    .copy_label = "Copy from",
    .error_word = "Error",
    .compute = "&compute",
    .close = "&exit",
    .results = {"Side a", "Side b", "Side c", "Angle x", "Angle y", "Angle z", "Height h", "Area"},
    .degrees = "DEGREES",
    .radians = "RADIANS",
};

constexpr TriangleTexts german{
    .caption = "Dreieck berechnung",
    .options_title = "Die Kombination von bekannten Größen wählen",
    .inputs_title = "Bekannte Größen eingeben",
    .unit_label = "Winkel in",
    .paste_label = "Paste on",
    .copy_label = "Copy from",
    .error_word = "Falsch",
    .compute = "&Rechnen",
    .close = "&Exit",
    .results = {"Site a", "Site b", "Site c", "Winkel x", "Winkel y", "Winkel z", "Höhe h",
                "Fläche"},
    .degrees = "GRAD",
    .radians = "RADIANT",
};

}  // namespace

const TriangleTexts& triangle_texts(std::string_view language) {
    if (language == "en") return english;
    if (language == "de") return german;
    return italian;
}

}  // namespace vexio
