#include "conversion/conversion_layout.h"

#include "session/preferences.h"

namespace vexio::inline conversion {

std::vector<MenuItem> conversion_menus() {
    return {
        {.name = "piano",
         .caption = "In primo &piano",
         .items = {{.name = "primo", .caption = "&Sempre in primo piano"}}},
        {.name = "ingombro", .caption = "&Ingombro"},
        sound_menu(),
    };
}

}  // namespace vexio::inline conversion
