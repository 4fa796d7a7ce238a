/*
 * Holds the conversion window's title and captions in Italian, German and English, in that order,
 * and hands them out as one read-only table. Each row names a control and its index, and the row's
 * kind tells a title from a caption.
 */
#include "conversion/conversion_texts.h"

#include <array>

namespace vexio::inline conversion {

namespace {

using enum TextKind;

// An index of -1 goes with a control that is not part of a group. The ampersand marks the access
// key, and the twelve Option3 letters differ within each language: Italian "L&unghezza" uses u
// because "&Lavoro" takes L.
constexpr std::array kTexts = std::to_array<Text>({
    {Title, "", -1, {"Misure", "Maßeinheiten", "Measures"}},
    {Caption, "Option3", 0, {"L&unghezza", "&Länge", "&Lenght"}},
    {Caption, "Option3", 1, {"&Area", "&Fläche", "&Area"}},
    {Caption, "Option3", 2, {"&Volume solidi", "&Raummaße", "&Volume (solid)"}},
    {Caption, "Option3", 3, {"Capacità li&quidi", "&Hohlmaße", "&Capacity (fluid)"}},
    {Caption, "Option3", 4, {"&Capacità aridi", "H&olmaße (f. Kör.)", "Capacity (&dry)"}},
    {Caption, "Option3", 5, {"&Peso", "&Gewicht", "&Mass"}},
    {Caption, "Option3", 6, {"Vel&ocità", "Gesch&windigkeit", "&Speed"}},
    {Caption, "Option3", 7, {"&Temperatura", "&Temperatur", "&Temperature"}},
    {Caption, "Option3", 8, {"&Lavoro", "&Arbeit", "&Work"}},
    {Caption, "Option3", 9, {"Poten&za", "&Kraft", "&Power"}},
    {Caption, "Option3", 10, {"Pre&ssione", "&Druck", "P&ressure"}},
    {Caption, "Option3", 11, {"&Numeri", "&Zhalen", "&Numbers"}},
    {Caption, "copia", -1, {"copia", "Copy", "copy"}},
    {Caption, "incolla", -1, {"incolla", "Paste", "paste"}},
    {Caption, "chs", -1, {"cas", "chs", "chs"}},
    {Caption, "calcola", -1, {"calcola", "rechnen", "compute"}},
    {Caption, "esci", -1, {"exit", "exit", "exit"}},
    {Caption, "clx", -1, {"Can", "Clx", "Clx"}},
    {Caption, "Label1", -1, {"Da:", "Von:", "From:"}},
    {Caption, "Frame1", -1, {"Da", "Von", "From"}},
    {Caption, "Frame2", -1, {"A", "In", "To"}},
    {Caption, "Label2", -1, {"A:", "In:", "To:"}},
});

}  // namespace

// The span stays valid for the whole run, since the table is a constant with static storage.
std::span<const Text> conversion_texts() {
    return kTexts;
}

}  // namespace vexio::inline conversion
