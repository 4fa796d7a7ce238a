/*
 * Carries out one key press: a KeyRun is built over the record, the caller's display and an empty
 * effects list, the switch hands it to that key's handler, and the list the handler filled is
 * returned. The record and the entry sign outlast the press, because KeyRun only refers to them,
 * while the KeyRun and its list start afresh each time.
 */
#include "engine/key_engine.h"

#include "engine/key_run.h"
#include "engine/keys.h"

namespace vexio::inline engine {

namespace {

// There is no default branch, so a Key added without a case would do nothing here.
void run_key(KeyRun& r, const KeyPress& key) {
    switch (key.key) {
        case Key::Digit:
            return digit_key(r, key.index, key.caption);
        case Key::Backspace:
            return backspace_key(r);
        case Key::ChangeSign:
            return change_sign_key(r);
        case Key::Exponent:
            return exponent_key(r);
        case Key::Add:
        case Key::Subtract:
        case Key::Multiply:
        case Key::Divide:
            return arithmetic_key(r, key.key);
        case Key::Enter:
            return enter_key(r);
        case Key::Swap:
            return swap_key(r);
        case Key::RollDown:
            return roll_down_key(r);
        case Key::LastX:
            return last_x_key(r);
        case Key::ClearX:
            return clear_x_key(r);
        case Key::Store:
            return store_key(r);
        case Key::Recall:
            return recall_key(r);
        case Key::Decimals:
            return decimals_key(r);
        case Key::Notation:
            return notation_key(r);
        case Key::Copy:
            return copy_key(r);
        case Key::Paste:
            return paste_key(r, key.clipboard);
        case Key::Power:
            return power_key(r);
        case Key::Exp:
            return exp_key(r);
        // Kept apart from the other first-bank keys because in calendar mode it leads to date_key;
        // otherwise sine_key passes Key::Sine on to first_bank_key.
        case Key::Sine:
            return sine_key(r);
        case Key::Cosine:
        case Key::Tangent:
        case Key::ArcTangent:
            return first_bank_key(r, key.key);
        case Key::AngleUnit:
            return angle_unit_key(r);
        case Key::SecondBank:
            return second_bank_key(r, key.index);
        case Key::Calendar:
            return calendar_key(r);
        case Key::DateSeparator:
            return date_separator_key(r);
        case Key::SquareRoot:
        case Key::NaturalLog:
        case Key::DecimalLog:
        case Key::Reciprocal:
        case Key::Percent:
        case Key::PercentOfTotal:
        case Key::PercentDifference:
        case Key::IntegerPart:
        case Key::FractionalPart:
        case Key::ToRadians:
        case Key::ToDegrees:
            // The returned bool is dropped, as the case labels already settle that this is a
            // function key.
            function_key(r, key.key);
            return;
        case Key::Memories:
        case Key::Registers:
        case Key::Notepad:
        case Key::Conversion:
        case Key::Complex:
        case Key::Triangles:
        case Key::Equations:
        case Key::Save:
        case Key::Load:
        case Key::Menu:
            return companion_key(r, key.key);
    }
}

}  // namespace

Effects KeyEngine::press(const KeyPress& key, Display& display, const NumberFormat& nf) {
    Effects effects;
    KeyRun r(st_, entry_negative_, display, effects, nf);
    run_key(r, key);
    return effects;
}

// Formats X outside a key press: no sound is asked for, and entry_state, new_entry and
// lift_disabled stay as they are.
Effects KeyEngine::show_x(Display& display, const NumberFormat& nf) {
    Effects effects;
    KeyRun r(st_, entry_negative_, display, effects, nf);
    r.format_x();
    return effects;
}

}  // namespace vexio::inline engine
