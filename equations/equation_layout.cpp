#include "equations/equation_layout.h"

#include "session/preferences.h"

namespace vexio::inline equations {

void add_equation_menus(Form& f) {
    f.menus() = {
        {.name = "piano",
         .caption = "In &primo piano",
         .items = {{.name = "sempre", .caption = "&Sempre in primo piano"}}},
        {.name = "ingombro", .caption = "&Ingombro"},
        sound_menu(),
    };
}

}  // namespace vexio::inline equations
