// The complex window's frame as designed; its controls are rows of complex_controls.cpp.
#include "complex/complex_layout.h"

#include <array>

#include "session/preferences.h"

namespace vexio::inline complex {

namespace {

// The window's own access letters for its on-top and compact menus, applied
// after the companion windows' shared menu texts.
constexpr std::array kMenuTexts = std::to_array<Text>({
    {TextKind::Menu, "piano", -1, {"&In primo piano", "In &Vordergrund", "&On top"}},
    {TextKind::Menu, "ingombro", -1, {"In&gombro", "&Minimalwindow", "&Minimize"}},
});

}  // namespace

void build_complex_frame(Form& f) {
    f.caption = "Calcolo con numeri complessi";
    f.width = complex_layout::window_width;
    f.height = complex_layout::full_height;
    f.menus() = {
        {.name = "piano",
         .caption = "&In primo piano",
         .items = {{.name = "primo", .caption = "&Sempre in primo piano"}}},
        {.name = "ingombro", .caption = "In&gombro"},
        sound_menu(),
    };
}

std::span<const Text> complex_menu_texts() {
    return kMenuTexts;
}

}  // namespace vexio::inline complex
