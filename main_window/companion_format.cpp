/*
 * Formats numbers for the companion windows without repeating work on values already formatted.
 * format_companion_value does the real formatting and leaves the value and its text in the shared
 * state. The two caches call it on a miss; on a hit they write those same two fields themselves,
 * so the state reads alike either way. What they return is their own copy, which a later format
 * into the state does not touch.
 */
#include "main_window/companion_format.h"

#include <bit>

namespace vexio::inline main_window {

const std::string& format_companion_value(CalcState& s, double v, const FormatterMember& member,
                                          const NumberFormat& nf) {
    s.format_value = v;
    s.format_text = member_format(s.format_value, member, s.decimals, s.sci_display, nf);
    return s.format_text;
}

const std::string& FormattedCell::format(CalcState& s, double v, const FormatterMember& member,
                                         const NumberFormat& nf) {
    // Compare the bits so that -0 and NaN count as changes like any other value.
    const auto bits = std::bit_cast<std::uint64_t>(v);
    if (!valid_ || bits != value_bits_ || s.decimals != decimals_ ||
        s.sci_display != sci_display_ || &member != member_ || !(nf == nf_)) {
        text_ = format_companion_value(s, v, member, nf);
        valid_ = true;
        value_bits_ = bits;
        decimals_ = s.decimals;
        sci_display_ = s.sci_display;
        member_ = &member;
        nf_ = nf;
        return text_;
    }
    s.format_value = v;
    s.format_text = text_;
    return text_;
}

const std::string& RecentTexts::format(CalcState& s, double v, const FormatterMember& member,
                                       const NumberFormat& nf) {
    if (s.decimals != decimals_ || s.sci_display != sci_display_ || &member != member_ ||
        !(nf == nf_)) {
        // Clearing the use marks is enough: a zero mark can't match, and it makes the slot among
        // the first to be refilled.
        for (Entry& e : entries_)
            e.last_use = 0;
        decimals_ = s.decimals;
        sci_display_ = s.sci_display;
        member_ = &member;
        nf_ = nf;
    }
    const auto bits = std::bit_cast<std::uint64_t>(v);
    Entry* oldest = &entries_[0];
    for (Entry& e : entries_) {
        if (e.last_use != 0 && e.value_bits == bits) {
            e.last_use = ++clock_;
            s.format_value = v;
            s.format_text = e.text;
            return e.text;
        }
        // Once all eight slots are in use, a ninth value replaces the one used longest ago.
        if (e.last_use < oldest->last_use) oldest = &e;
    }
    oldest->text = format_companion_value(s, v, member, nf);
    oldest->value_bits = bits;
    oldest->last_use = ++clock_;
    return oldest->text;
}

}  // namespace vexio::inline main_window
