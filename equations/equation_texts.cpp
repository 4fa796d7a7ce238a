/*
 * Holds the title and the translated captions of the equation window as one constant table, each
 * row pairing a control name with its Italian, German and English wording.
 */
#include "equations/equation_texts.h"

#include <array>

namespace vexio::inline equations {

namespace {

using enum TextKind;

// "incolla e", the root labels, "r", "i", the letters and the equation never change.
constexpr std::array kTexts = std::to_array<Text>({
    {Title, "", -1, {"Equazioni", "Gleichungen", "Equations"}},
    {Caption, "calcola", -1, {"calcola", "Rechnen", "compute"}},
    {Caption, "mem1", -1, {"Mem", "Sto", "Sto"}},
    {Caption, "mem2", -1, {"Mem", "Sto", "Sto"}},
    {Caption, "mem3", -1, {"Mem", "Sto", "Sto"}},
    {Caption, "mem4", -1, {"Mem", "Sto", "Sto"}},
    {Caption, "esci", -1, {"Esci", "Exit", "exit"}},
    {Caption, "Label26", -1, {"copia", "Copy", "copy"}},
    {Caption, "incolla_a", -1, {"incolla a", "paste a", "paste a"}},
    {Caption, "incolla_b", -1, {"incolla b", "paste b", "paste b"}},
    {Caption, "incolla_c", -1, {"incolla c", "paste c", "paste c"}},
    {Caption, "incolla_d", -1, {"incolla d", "paste d", "paste d"}},
});

}  // namespace

// The span only views kTexts, which lives as long as the program, so a caller may keep it without
// copying. A control renamed elsewhere must be renamed in its row too.
std::span<const Text> equation_texts() {
    return kTexts;
}

}  // namespace vexio::inline equations
