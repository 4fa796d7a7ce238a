// Stand-in until the registers and memories windows join the build; delete
// this file when they do.
#include "main_window/companions.h"

namespace vexio {

[[gnu::weak]] void toggle_registers_window(Session& s) {
    s.state.registers_shown = s.state.registers_shown == 1 ? 0 : 1;
}
[[gnu::weak]] void draw_registers_if_shown(Session&) {}
[[gnu::weak]] void toggle_memories_window(Session& s) {
    s.state.memories_shown = s.state.memories_shown == 1 ? 0 : 1;
}
[[gnu::weak]] void draw_memories_if_shown(Session&) {}

}  // namespace vexio
