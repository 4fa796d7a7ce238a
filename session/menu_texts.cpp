#include "session/menu_texts.h"

#include <array>

namespace vexio::inline session {

namespace {

using enum TextKind;

constexpr std::array kSoundMenu = std::to_array<Text>({
    {Menu, "suono", -1, {"&Suono", "&Ton", "&Sound"}},
    {Menu, "suo1", -1, {"Suono &proprio", "&Sondernton", "&Special sound"}},
    {Menu,
     "suo",
     -1,
     {"Suono predefinito di &Windows", "&Windows standard Ton", "Predifined sound of &Windows"}},
    {Menu, "suo2", -1, {"&Nessun suono", "&Kein Ton", "Sound &off"}},
});

// A window's always-on-top item is named "primo" or "sempre".
constexpr std::array<Text, 3> companion_menu_for(std::string_view on_top_item) {
    return {{
        {Menu, "piano", -1, {"In &primo piano", "In &Vordergrund", "&On top"}},
        {Menu,
         on_top_item,
         -1,
         {"&Sempre in primo piano", "&Immer in Vordergrund", "&Always on top"}},
        {Menu, "ingombro", -1, {"&Ingombro", "&Minimalwindow", "&Minimize"}},
    }};
}

constexpr auto kPrimoMenu = companion_menu_for("primo");
constexpr auto kSempreMenu = companion_menu_for("sempre");

}  // namespace

std::span<const Text> sound_menu_texts() {
    return kSoundMenu;
}

std::span<const Text> companion_menu_texts(std::string_view on_top_item) {
    if (on_top_item == kSempreMenu[1].name) return kSempreMenu;
    return kPrimoMenu;
}

}  // namespace vexio::inline session
