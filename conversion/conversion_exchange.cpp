// The conversion window's compute key and its exchanges: registers, memories,
// clipboard and the swap of the two units.
#include "conversion/conversion_layout.h"
#include "conversion/conversion_window.h"
#include "core/number_pattern.h"
#include "core/text_number.h"

namespace vexio::inline conversion {

namespace {

// Indexed by the register number of the buttons, 0 for X to 7 for V. register_key does no range
// check, so callers must stay within these eight.
constexpr StackRegister registers[8] = {StackRegister::X, StackRegister::Y, StackRegister::Z,
                                        StackRegister::T, StackRegister::R, StackRegister::S,
                                        StackRegister::U, StackRegister::V};

}  // namespace

void ConversionWindow::compute() {
    play_key_sound(s_);
    clear_prefixes();
    convert();
    // Whatever the compute showed, the next digit starts a new number.
    st_.typed_text.clear();
    st_.key_text.clear();
}

// Clears the old result first, so that each early return leaves an empty field and not the result
// of an earlier number.
void ConversionWindow::convert() {
    st_.result_value = 0;
    st_.result_beyond_range = false;
    ctl("Num_a").text.clear();
    if (typed_beyond_range()) {
        refuse_typed_number();
        return;
    }
    // Without both units the input is dropped and its field shows the prompt instead.
    if (ctl("Mis1").text.empty() || ctl("Mis2").text.empty()) {
        st_.input_value = 0;
        ctl("num_da").text = st_.enter_number_text;
        return;
    }
    // Number bases go their own way because their digits are handled as text, not only as a value.
    if (category() == Category::Numbers) {
        convert_bases();
        return;
    }
    const Conversion c =
        convert_value(category(), ctl("Mis1").text, ctl("Mis2").text, st_.input_value);
    st_.result_value = c.value;
    // Kept with the value, since copy and register_key refuse a result that is marked this way.
    st_.result_beyond_range = c.status == ConversionStatus::TooLarge;
    show_result();
    show_input();
}

void ConversionWindow::convert_bases() {
    const std::optional<NumberBase> from = base_of("Mis1");
    const std::optional<NumberBase> to = base_of("Mis2");
    // The result was already emptied by convert(), so nothing is left to undo.
    if (!from || !to) return;
    const BaseOutcome o =
        convert_number_base(*from, *to, st_.input_value, st_.result_value, ctl("num_da").text);
    // The echo shows the number as typed, before the entry is cleared.
    if (o.input == InputShow::EntryEcho) show_echo();
    st_.input_value = o.input_value;
    st_.result_value = o.result_value;
    st_.result_beyond_range = o.beyond_range;
    if (o.input == InputShow::Number) show_input();
    if (o.input == InputShow::EnterNumber) ctl("num_da").text = st_.enter_number_text;
    switch (o.result) {
        case ResultShow::Keep:
            break;
        case ResultShow::Number:
            show_result();
            break;
        case ResultShow::TooLarge:
            ctl("Num_a").text = st_.too_large_text;
            break;
        case ResultShow::Digits: {
            ctl("Num_a").text = o.digits;
            // Cells beyond the new number's length must not keep digits of a longer earlier one.
            st_.digit_cells.fill(0);
            const std::size_t n = std::min(o.digits.size(), st_.digit_cells.size());
            for (std::size_t k = 0; k < n; ++k) {
                // Read from the right, so cell 0 holds the lowest digit: "1F" gives 15 in cell 0
                // and 1 in cell 1. Letters must be capitals.
                const char c = o.digits[o.digits.size() - 1 - k];
                st_.digit_cells[k] = static_cast<std::int16_t>(c >= 'A' ? c - 'A' + 10 : c - '0');
            }
            break;
        }
    }
}

void ConversionWindow::copy() {
    set_focus("calcola");
    play_key_sound(s_);
    compute();
    s_.platform.clipboard_clear();
    // A refused result leaves the clipboard empty: no earlier number stays
    // there to be pasted in its place.
    if (st_.result_beyond_range) return;
    // A base result is copied as its digits, any other as the plain number without the display's
    // rounding or separators.
    s_.platform.clipboard_set_text(base_target() ? ctl("Num_a").text
                                                 : number_to_text(st_.result_value));
}

void ConversionWindow::paste() {
    set_focus("calcola");
    play_key_sound(s_);
    const std::optional<std::string> text = s_.platform.clipboard_text();
    // No text on the clipboard leaves input and result as they were.
    if (!text) return;
    // Hexadecimal and binary input is kept as text and read at the next compute; the old result no
    // longer belongs to it and goes.
    if (base_source()) {
        ctl("num_da").text = *text;
        st_.result_value = 0;
        st_.result_beyond_range = false;
        ctl("Num_a").text.clear();
        return;
    }
    const TextNumber value = text_to_number(*text);
    if (value.overflow) {
        // Beyond the double range: refused, and nothing else changes.
        ctl("num_da").text = st_.enter_number_text;
        return;
    }
    st_.input_value = value.value;
    show_input();
}

// Ends in compute(), so the exchanged units are converted at once.
void ConversionWindow::swap() {
    set_focus("calcola");
    play_key_sound(s_);
    clear_prefixes();
    if (category() == Category::Numbers) {
        swap_bases();
        return;
    }
    st_.result_value = 0;
    exchange_rows();
    compute();
}

// The old result becomes the new input, in the form the new source reads.
void ConversionWindow::swap_bases() {
    using B = NumberBase;
    // Read before the rows are exchanged. Below, to is therefore the new source and from the new
    // target.
    const std::optional<B> from = base_of("Mis1");
    const std::optional<B> to = base_of("Mis2");
    if (!from || !to) {
        compute();
        return;
    }
    // Equal bases have nothing to exchange, so no compute follows either.
    if (*from == *to) return;
    const std::string result_text = ctl("Num_a").text;
    // A source other than decimal is read from the field's text; a decimal one is read from
    // input_value.
    if (*to != B::Decimal) ctl("num_da").text = result_text;
    exchange_rows();
    if (*from == B::Decimal) {
        st_.result_value = st_.input_value;
        st_.input_value = 0;
        if (*to == B::Hexadecimal) show_result();
    } else if (*from == B::Binary && *to == B::Hexadecimal) {
        st_.input_value = 0;
        st_.result_value = 0;
    } else {
        // From hexadecimal to decimal, a result of 31 becomes the input and is echoed, and
        // compute() then turns it back into "1F".
        st_.input_value = st_.result_value;
        st_.result_value = 0;
        if (*to == B::Decimal) show_echo();
    }
    compute();
}

// Setting one prefix drops the other, so recall and store are never both pending after either key.
void ConversionWindow::recall_prefix() {
    set_focus("calcola");
    play_key_sound(s_);
    st_.recall_pending = true;
    st_.store_pending = false;
}

void ConversionWindow::store_prefix(bool sound) {
    set_focus("calcola");
    if (sound) play_key_sound(s_);
    st_.store_pending = true;
    st_.recall_pending = false;
}

// Writing X goes through the services, which keep last_x, mark the hand-shake
// and let the main window redraw its display.
void ConversionWindow::register_key(int reg) {
    set_focus("calcola");
    play_key_sound(s_);
    const StackRegister r = registers[reg];
    // With no prefix pending, a register key only moves the focus and plays the sound.
    if (st_.recall_pending) {
        st_.input_value = s_.services.read_stack(r);
        st_.recall_pending = false;
        show_input();
    } else if (st_.store_pending) {
        // The prefix is used up even when the result is beyond range and nothing is written.
        st_.store_pending = false;
        if (!st_.result_beyond_range) s_.services.write_stack(r, st_.result_value);
    }
}

}  // namespace vexio::inline conversion
