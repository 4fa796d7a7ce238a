// The keys and menus of the complex window.
#include <algorithm>
#include <cmath>
#include <utility>

#include "complex/complex_layout.h"
#include "complex/complex_window.h"

#include "complex/plain_numbers.h"
#include "session/companion_window.h"
#include "session/preferences.h"

namespace vexio::inline complex {

namespace {

// The first line of the message of an arithmetic failure: e^x names one
// number, y^x two; the other keys follow them by their operand count.
const char* failure_message(Operation op) {
    return takes_two_operands(op) ? "Numeri troppo grandi." : "Numero troppo grande.";
}

// The four texts of a value written by the stack keys: plain texts of the
// modulus, the angle and the two parts, nothing cleared.
EntryTexts plain_texts_of(PolarValue p) {
    const Rect r = rectangular_of(p);
    return {plain_text(p.modulus), plain_text(p.angle), plain_text(r.re), plain_text(r.im)};
}

}  // namespace

// The four boxes share two handlers and are told apart by name, so each lambda owns a copy of that
// name.
void ComplexWindow::wire_handlers() {
    for (const char* box : {"vettore", "angolo", "reale", "immaginario"}) {
        const std::string name = box;
        on(box).change = [this, name](int) { box_changed(name); };
        on(box).got_focus = [this, name](int) { box_focused(name); };
    }
}

// Completes the entry, computes from X and the level above it, and on success writes the result as
// texts, from which X follows. The lift flag is raised again only on the success path.
void ComplexWindow::operation_key(Operation op) {
    play_key_sound(s_);
    r_.self_update = true;
    r_.complex_lift_pending = false;
    complete_entry();
    const KeyOutcome out = run_operation(op, x(), r_.complex_stack[1], texts(), r_.complex_last_x);
    // Kept before the outcome is tested, so a failing key also replaces the last X with what
    // run_operation returned.
    r_.complex_last_x = out.last_x;
    if (out.error != ComplexErrorCode::None) {
        raise_complex_error(out.error);
        return_to_entry();
        return;
    }
    if (out.failure != Failure::None) {
        play_error_sound(s_);
        s_.platform.message_box(std::string(failure_message(op)) +
                                    "\nErrore Nr.: " + std::to_string(failure_number(out.failure)),
                                "");
        return_to_entry();
        return;
    }
    set_texts(out.texts);
    // The second operand is used up. The drop comes before show_entry, which reads X back from the
    // result texts, so the result is what ends up in X.
    if (takes_two_operands(op)) drop_stack();
    show_entry();
    refresh_stack();
    return_to_entry();
    r_.complex_lift_pending = true;
}

void ComplexWindow::function_key(int index) {
    play_key_sound(s_);
    r_.self_update = true;
    r_.complex_lift_pending = false;
    complete_entry();
    // Saved after complete_entry, so it is the completed X, and before the function runs, so it is
    // replaced even when the function fails.
    r_.complex_last_x = x();
    // A pole and a result beyond the range both come back in out.error, so out.failure needs no
    // test as in operation_key. On either, the entry stays as completed.
    const KeyOutcome out = run_function_key(index, x(), texts());
    if (out.error != ComplexErrorCode::None) {
        raise_complex_error(out.error);
        return_to_entry();
        return;
    }
    set_texts(out.texts);
    show_entry();
    refresh_stack();
    return_to_entry();
    // A number typed next replaces the result.
}

void ComplexWindow::enter_key() {
    play_key_sound(s_);
    r_.self_update = true;
    // The entry is completed before the lift, so the level pushed up is the completed value and
    // not the raw typing.
    complete_entry();
    lift_stack();
    refresh_stack();
    return_to_entry();
}

// No complete_entry runs first: the two levels change places as they stand, and the four texts are
// then built from the new X.
void ComplexWindow::swap_key() {
    play_key_sound(s_);
    r_.complex_lift_pending = false;
    r_.self_update = true;
    std::swap(r_.complex_stack[0], r_.complex_stack[1]);
    set_texts(plain_texts_of(x()));
    show_entry();
    refresh_stack();
    return_to_entry();
    r_.complex_lift_pending = true;
}

void ComplexWindow::roll_down_key() {
    play_key_sound(s_);
    r_.complex_lift_pending = false;
    r_.self_update = true;
    const PolarValue old_x = x();
    // Going up, each level is read before it is overwritten: values 1 2 3 4 5 6 7 8 become 2 3 4 5
    // 6 7 8 1, and eight presses restore the order.
    for (std::size_t k = 0; k < 7; ++k)
        r_.complex_stack[k] = r_.complex_stack[k + 1];
    r_.complex_stack[7] = old_x;
    set_texts(plain_texts_of(x()));
    show_texts();  // X is not read back here
    refresh_stack();
    return_to_entry();
    r_.complex_lift_pending = true;
}

void ComplexWindow::last_x_key() {
    play_key_sound(s_);
    lift_stack();
    r_.complex_lift_pending = false;
    x() = r_.complex_last_x;
    r_.self_update = true;
    const Rect rect = rectangular_of(x());
    EntryTexts t{plain_text(x().modulus), plain_text(x().angle), trimmed_text(rect.re),
                 trimmed_text(rect.im)};
    // Early clearing lets an axis be recognised: 2 at 450 degrees has the parts 0 and 2, so its
    // angle becomes 90. A negative modulus is turned: -1.414 at -45 becomes 1.414 at 135. A tiny
    // modulus survives, as only the angle is covered.
    normalise(t, {.early_clearing = true, .covers = AnglePart});
    set_texts(t);
    show_entry();
    refresh_stack();
    return_to_entry();
    r_.complex_lift_pending = true;
}

void ComplexWindow::clear_display_key() {
    play_key_sound(s_);
    r_.self_update = false;
    for (const char* box : {"vettore", "angolo", "reale", "immaginario"})
        set_text(box, "");
    for (const char* label : {"vet", "ang", "ics", "ips"})
        ctl(label).text.clear();
    // The texts of the form in use are empty even where a box already was.
    if (r_.entry_form == EntryForm::Polar) {
        r_.modulus_text.clear();
        r_.angle_text.clear();
    } else {
        r_.real_text.clear();
        r_.imaginary_text.clear();
    }
    x() = typed_value(texts(), r_.entry_form);
    refresh_stack();
    return_to_entry();
}

void ComplexWindow::entry_form_key(EntryForm form) {
    play_key_sound(s_);
    r_.entry_form = form;
    show_entry_form();
    refresh_stack();
    return_to_entry();
}

void ComplexWindow::memory_letter(int letter) {
    play_key_sound(s_);
    r_.self_update = true;
    PolarValue& memory = s_.state.complex_memory[static_cast<std::size_t>(letter)];
    if (r_.memory_mode == MemoryMode::StoreMode) {
        lift_stack();
        r_.complex_lift_pending = false;
        refresh_stack();
        memory = x();  // as it stands: a modulus typed negative is stored negative
    } else if (r_.memory_mode == MemoryMode::RecallMode) {
        lift_stack();
        r_.complex_lift_pending = true;
        x() = memory;
        EntryTexts t = plain_texts_of(memory);
        // Only the real part gets this: 1 at 90.000000001 degrees has a real part of about
        // -1.7E-11, which is written as 0.
        if (std::fabs(rectangular_of(memory).re) < 1e-10) t.real = plain_text(0);
        set_texts(t);
        // In polar form this also turns a memory stored with a negative modulus: -2 at 30 becomes
        // 2 at 210.
        complete_entry();
        refresh_stack();
    }
    return_to_entry();
}

void ComplexWindow::copy_key(int which) {
    play_key_sound(s_);
    s_.platform.clipboard_clear();
    switch (which) {
        case 1:
            s_.platform.clipboard_set_text(plain_text(x().modulus));
            break;
        case 2:
            s_.platform.clipboard_set_text(plain_text(x().angle));
            break;
        case 3:
            s_.platform.clipboard_set_text(r_.real_text);
            break;
        default:
            s_.platform.clipboard_set_text(r_.imaginary_text);
            break;
    }
    return_to_entry();
}

void ComplexWindow::paste_key(int which) {
    play_key_sound(s_);
    constexpr const char* boxes[] = {"vettore", "angolo", "reale", "immaginario"};
    const char* box = boxes[std::clamp(which, 1, 4) - 1];
    const std::optional<std::string> clip = s_.platform.clipboard_text();
    const std::optional<double> value = clip ? value_of(*clip) : std::nullopt;
    // A clipboard without text is no error and passes on with nothing pasted. The check runs on
    // the very text that would be placed: the plain text for modulus and angle, the clipboard's
    // own for the parts.
    if (clip && (!value || !takes_text(box, which <= 2 ? plain_text(*value) : *clip))) {
        // Beyond the double range: refused, and nothing changes.
        play_error_sound(s_);
        return_to_entry();
        return;
    }
    // With the flag down the pasted number replaces X, as one typed after function_key does,
    // instead of lifting the stack.
    r_.complex_lift_pending = false;
    if (clip) {
        r_.self_update = false;
        const double v = *value;
        switch (which) {
            case 1:
                r_.modulus_text = plain_text(v);
                ctl("vettore").text = ctl("vet").text = r_.modulus_text;
                break;
            case 2:
                r_.angle_text = plain_text(v);
                ctl("angolo").text = ctl("ang").text = r_.angle_text;
                break;
            case 3:
                r_.real_text = *clip;
                ctl("reale").text = ctl("ics").text = *clip;
                break;
            default:
                r_.imaginary_text = *clip;
                ctl("immaginario").text = *clip;
                ctl("ips").text = plain_text(v);
                break;
        }
        box_changed(box);  // taken as typing
    }
    r_.complex_lift_pending = true;
    return_to_entry();
}

void ComplexWindow::small_layout_key() {
    play_key_sound(s_);
    r_.small_layout = !r_.small_layout;
    ctl("Frame3").top = r_.small_layout ? 0 : complex_layout::keys_top;
    ctl("Frame2").visible = !r_.small_layout;  // covered by the keys
    height = r_.small_layout ? complex_layout::small_height : complex_layout::full_height_key;
    return_to_entry();
    // The height was just set to that of a whole layout, so the window no longer counts as
    // compact; with the flag left on, compact_menu would start from the wrong state.
    r_.compact = false;
}

void ComplexWindow::alternate_keys_key() {
    play_key_sound(s_);
    r_.alternate_keys = !r_.alternate_keys;
    for (int j = 0; j < 8; ++j) {
        // The keys come in pairs, one hidden for one shown: j = 0 pairs replaced_key[0] with
        // button 16, j = 7 pairs replaced_key[7] with button 23.
        ctl("Command1", replaced_key[j]).visible = !r_.alternate_keys;
        ctl("Command1", 16 + j).visible = r_.alternate_keys;
    }
    return_to_entry();
}

void ComplexWindow::compact_menu() {
    const int full = r_.small_layout ? complex_layout::small_height : complex_layout::full_height;
    r_.compact = toggle_compact(s_, *this, r_.compact, complex_layout::compact_height, full);
}

}  // namespace vexio::inline complex
