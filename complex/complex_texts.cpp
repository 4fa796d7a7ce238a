/*
 * A constant table of the window's control captions and menu items in three languages, handed out
 * whole as a read-only view.
 */
#include "complex/complex_texts.h"

#include <array>

namespace vexio::inline complex {

namespace {

using enum TextKind;

// Wordings stand in the order Italian, German, English. The two menu rows repeat those of
// menu_table in complex_window.cpp, so a change to one belongs in both.
constexpr std::array kTexts = std::to_array<Text>({
    {Caption, "altro", -1, {"altro", "mehr", "more"}},
    {Caption, "incolla1", -1, {"incolla", "paste", "paste"}},
    {Caption, "incolla2", -1, {"incolla", "paste", "paste"}},
    {Caption, "incolla3", -1, {"incolla", "paste", "paste"}},
    {Caption, "incolla4", -1, {"incolla", "paste", "paste"}},
    {Caption, "copia1", -1, {"copia", "copy", "copy"}},
    {Caption, "copia2", -1, {"copia", "copy", "copy"}},
    {Caption, "copia3", -1, {"copia", "copy", "copy"}},
    {Caption, "copia4", -1, {"copia", "copy", "copy"}},
    {Caption, "ric", -1, {"Ric", "Rcl", "Rcl"}},
    {Caption, "entra", -1, {"entra", "Enter", "enter"}},
    {Caption, "esci", -1, {"esci", "Off", "Off"}},
    {Caption, "ultimo", -1, {"ult", "Letzt", "Last"}},
    {Menu, "piano", -1, {"&In primo piano", "In &Vordergrund", "&On top"}},
    {Menu, "ingombro", -1, {"In&gombro", "&Minimalwindow", "&Minimize"}},
});

}  // namespace

// The span stays valid for the whole run, as the table has static storage.
std::span<const Text> complex_texts() {
    return kTexts;
}

}  // namespace vexio::inline complex
