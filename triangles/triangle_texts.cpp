/*
 * Holds the triangle window's title and those captions that depend on the language alone. The
 * result names are taken from kTriangleResults, which the window also uses to name the inputs, so
 * both show the same words. Captions that change with the unit or the combination, such as gradi,
 * unita and nome_dato, have no row here; TriangleWindow::apply_texts sets them.
 */
#include "triangles/triangle_texts.h"

namespace vexio::inline triangles {

namespace {

using enum TextKind;

// An index of -1 goes with a control that has none; nome_risultato needs one row for each index
// from 0 to 7.
constexpr std::array kTexts = std::to_array<Text>({
    {Title, "", -1, {"Soluzione triangoli", "Dreieck berechnung", "Triangle computing"}},
    {Caption,
     "titolo_opzioni",
     -1,
     {"Scegliere la combinazione di dati conosciuti", "Die Kombination von bekannten Größen wählen",
      "Choose the combination of known data"}},
    {Caption,
     "titolo_dati",
     -1,
     {"Introdurre i dati conosciuti", "Bekannte Größen eingeben", "Key in the known data"}},
    {Caption, "unita_label", -1, {"Angoli in", "Winkel in", "Angle in"}},
    {Caption, "incolla_label", -1, {"Incolla su", "Paste on", "Paste on"}},
    {Caption, "copia_label", -1, {"Copia da", "Copy from", "Copy from"}},
    {Caption, "calcola", -1, {"calcola", "&Rechnen", "&compute"}},
    {Caption, "chiudi", -1, {"c&hiudi", "&Exit", "&exit"}},
    {Caption, "nome_risultato", 0, kTriangleResults[0]},
    {Caption, "nome_risultato", 1, kTriangleResults[1]},
    {Caption, "nome_risultato", 2, kTriangleResults[2]},
    {Caption, "nome_risultato", 3, kTriangleResults[3]},
    {Caption, "nome_risultato", 4, kTriangleResults[4]},
    {Caption, "nome_risultato", 5, kTriangleResults[5]},
    {Caption, "nome_risultato", 6, kTriangleResults[6]},
    {Caption, "nome_risultato", 7, kTriangleResults[7]},
});

}  // namespace

// The span stays valid for the whole run, as the table has static storage.
std::span<const Text> triangle_texts() {
    return kTexts;
}

}  // namespace vexio::inline triangles
