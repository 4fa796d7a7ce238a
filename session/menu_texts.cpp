/*
 * Holds the Italian, German and English captions of the shared companion menus in two constant
 * tables. They have static storage, so the spans handed out stay valid for the whole run.
 */
#include "session/menu_texts.h"

#include <array>

namespace vexio::inline session {

namespace {

using enum TextKind;

// The names and captions match those in sound_menu_row, so a change to one has to be made in the
// other too.
constexpr std::array kSoundMenu = std::to_array<Text>({
    {Menu, "suono", -1, {"&Suono", "&Ton", "&Sound"}},
    {Menu, "suo1", -1, {"Suono &proprio", "&Sondernton", "&Special sound"}},
    {Menu,
     "suo",
     -1,
     {"Suono predefinito di &Windows", "&Windows standard Ton", "Predifined sound of &Windows"}},
    {Menu, "suo2", -1, {"&Nessun suono", "&Kein Ton", "Sound &off"}},
});

// A window has one of "primo" and "sempre".
constexpr std::array kCompanionMenu = std::to_array<Text>({
    {Menu, "piano", -1, {"In &primo piano", "In &Vordergrund", "&On top"}},
    {Menu, "primo", -1, {"&Sempre in primo piano", "&Immer in Vordergrund", "&Always on top"}},
    {Menu, "sempre", -1, {"&Sempre in primo piano", "&Immer in Vordergrund", "&Always on top"}},
    {Menu, "ingombro", -1, {"&Ingombro", "&Minimalwindow", "&Minimize"}},
});

}  // namespace

std::span<const Text> sound_menu_texts() {
    return kSoundMenu;
}

std::span<const Text> companion_menu_texts() {
    return kCompanionMenu;
}

}  // namespace vexio::inline session
