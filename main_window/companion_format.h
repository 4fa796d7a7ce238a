#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/calc_state.h"
#include "core/display_formatter.h"
#include "core/number_format.h"

namespace vexio::inline main_window {

// One formatter call of a companion window: v goes through format_value, the
// member's text under the state's decimals and sci_display comes back in
// format_text, which is returned.
const std::string& format_companion_value(CalcState& s, double v, const FormatterMember& member,
                                          const NumberFormat& nf);

// A row of a companion window that remembers its last text, so that a redraw
// formats only the values that changed since (the windows are redrawn after
// nearly every key of the main window).
class FormattedCell {
  public:
    // As format_companion_value, reusing the last text when nothing it depends on changed.
    const std::string& format(CalcState& s, double v, const FormatterMember& member,
                              const NumberFormat& nf);

  private:
    bool valid_ = false;
    std::uint64_t value_bits_ = 0;
    std::int16_t decimals_ = 0;
    bool sci_display_ = false;
    const FormatterMember* member_ = nullptr;
    NumberFormat nf_;
    std::string text_;
};

// The texts of the last values a window formatted, whichever row showed them: when the
// stack moves, a row's new value stood on the row beside it a moment ago, so only a
// value never seen before is formatted.
class RecentTexts {
  public:
    // As format_companion_value, reusing a remembered text when nothing it depends on changed.
    const std::string& format(CalcState& s, double v, const FormatterMember& member,
                              const NumberFormat& nf);

  private:
    struct Entry {
        std::uint64_t value_bits = 0;
        std::uint64_t last_use = 0;  // 0: empty
        std::string text;
    };
    std::array<Entry, 8> entries_{};
    std::uint64_t clock_ = 0;
    // What every text depends on besides its value; a change forgets them all.
    std::int16_t decimals_ = 0;
    bool sci_display_ = false;
    const FormatterMember* member_ = nullptr;
    NumberFormat nf_;
};

}  // namespace vexio::inline main_window
