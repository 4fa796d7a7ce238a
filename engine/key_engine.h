#pragma once

#include <string_view>

#include "core/calc_state.h"
#include "core/number_format.h"
#include "engine/effects.h"
#include "engine/key.h"

namespace vexio::inline engine {

// The main calculator without its window: a key goes in, the record moves and
// the effects come out. The window binds its controls to keys, gives each
// press the display as it stands and renders the effects; focus is its own.
class KeyEngine {
  public:
    explicit KeyEngine(CalcState& state) : st_(state) {}

    // One key press. `display` follows every text and visibility the key
    // writes; the effects come back in the order the key asked for them, for
    // the window to render once the record has settled.
    Effects press(const KeyPress& key, Display& display, const NumberFormat& nf);

    // X through the main display formatter, as a key that computed it shows
    // it; clears entry_overflow.
    Effects show_x(Display& display, const NumberFormat& nf);

    // A "CaS" during number entry: later digits keep the minus.
    bool entry_negative() const { return entry_negative_; }

  private:
    CalcState& st_;
    bool entry_negative_ = false;
};

// The record's side of the two layouts, as the "&CAL" key switches them.
void calendar_layout_state(CalcState& s);
void normal_layout_state(CalcState& s);

// The angle factor from radians.
void apply_angle_factor(CalcState& s);
// The angle key's caption: the unit it switches to.
std::string_view angle_key_caption(const CalcState& s);
// The notation key's caption: the notation the next press selects.
std::string_view notation_key_caption(const CalcState& s);

}  // namespace vexio::inline engine
