#include "triangles/triangle_layout.h"

#include "session/preferences.h"

namespace vexio::inline triangles {

void add_triangle_menus(Form& f) {
    f.menus() = {
        {.name = "piano",
         .caption = "In &primo piano",
         .items = {{.name = "primo", .caption = "&Sempre in primo piano"}}},
        {.name = "ingombro", .caption = "&Ingombro"},
        sound_menu(),
    };
}

}  // namespace vexio::inline triangles
