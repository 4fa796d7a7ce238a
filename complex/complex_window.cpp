/*
 * Runs the complex calculator's window over a record that outlives it, so reopening resets the
 * entry form and layout switches but keeps the stack and entry texts. Typing goes through
 * box_changed, which checks the text, lifts the stack if a lift is pending, stores text and X, and
 * redraws the stack. Values set by the window go the other way: the entry texts are stored first,
 * then show_entry derives X from them and fills the boxes. The self_update flag separates the two
 * paths by making the box handlers ignore the window's own writes.
 */
#include "complex/complex_window.h"

#include <array>
#include <cmath>
#include <memory>

#include "complex/complex_layout.h"
#include "complex/plain_numbers.h"
#include "complex/stack_value_names.h"
#include "core/field_table.h"
#include "forms/window_names.h"
#include "session/companion_menus.h"
#include "session/companion_window.h"
#include "session/preferences.h"

namespace vexio::inline complex {

namespace {

// An entry box, the entry text it edits, the form it belongs to and its
// read-only copy.
struct EntryBox {
    // The two member pointers name the same entry text, once in the record and once in the
    // EntryTexts passed to the calculations, so one row serves both.
    const char* box;
    const char* label;
    std::string ComplexCalcState::*text;
    std::string EntryTexts::*part;
    EntryForm form;
};

constexpr EntryBox entry_boxes[] = {
    {"vettore", "vet", &ComplexCalcState::modulus_text, &EntryTexts::modulus, EntryForm::Polar},
    {"angolo", "ang", &ComplexCalcState::angle_text, &EntryTexts::angle, EntryForm::Polar},
    {"reale", "ics", &ComplexCalcState::real_text, &EntryTexts::real, EntryForm::Rectangular},
    {"immaginario", "ips", &ComplexCalcState::imaginary_text, &EntryTexts::imaginary,
     EntryForm::Rectangular},
};

// Gives null for a name that is not an entry box; callers have to test for it.
const EntryBox* entry_box(std::string_view name) {
    for (const EntryBox& b : entry_boxes) {
        if (b.box == name) return &b;
    }
    return nullptr;
}

// X as a new text of the box would make it: nothing when the text, or the
// modulus it gives with the other part, lies beyond the double range.
std::optional<PolarValue> typed_x(EntryTexts t, const EntryBox& b, const std::string& text) {
    // Both tests are needed: 1.7e308 fits a double as either part, but with both parts at that
    // size the modulus is about 2.4e308 and does not. The texts come in by value, so a trial
    // leaves the record alone.
    if (!value_of(text)) return std::nullopt;
    t.*b.part = text;
    const PolarValue x = typed_value(t, b.form);
    if (!std::isfinite(x.modulus)) return std::nullopt;
    return x;
}

// The controls of each entry form, shown only while that form is in use.
constexpr const char* polar_controls[] = {"vettore",  "angolo", "ics",      "ips",
                                          "incolla1", "copia1", "incolla2", "copia2"};
// vet and ang are the read-only copies of the polar boxes: while one form is edited, the other
// stays readable.
constexpr const char* rectangular_controls[] = {"reale",    "immaginario", "vet",      "ang",
                                                "incolla3", "copia3",      "incolla4", "copia4"};

std::optional<std::string> entry_form_name(const ComplexCalcState& r, int) {
    return r.entry_form == EntryForm::Polar ? "Polar" : "Rectangular";
}

std::optional<std::string> memory_mode_name(const ComplexCalcState& r, int) {
    // In the order of MemoryMode.
    constexpr std::array<const char*, 3> kNames{"NoMode", "StoreMode", "RecallMode"};
    // A mode added to the enum without a name here makes at() throw instead of reading past the
    // array.
    return kNames.at(static_cast<std::size_t>(r.memory_mode));
}

using Field = FieldRow<ComplexCalcState>;
using C = ComplexCalcState;

// The fields vexio-script reads: the stack by level, 0 for X; the rest ignore the index.
constexpr std::array kFields{
    Field{"complex_stack", element_text<&C::complex_stack>},
    Field{"complex_last_x", member_text<&C::complex_last_x>},
    Field{"modulus_text", member_text<&C::modulus_text>},
    Field{"angle_text", member_text<&C::angle_text>},
    Field{"real_text", member_text<&C::real_text>},
    Field{"imaginary_text", member_text<&C::imaginary_text>},
    Field{"entry_form", entry_form_name},
    Field{"memory_mode", memory_mode_name},
    Field{"complex_lift_pending", member_text<&C::complex_lift_pending>},
    Field{"self_update", member_text<&C::self_update>},
    Field{"small_layout", member_text<&C::small_layout>},
    Field{"compact", member_text<&C::compact>},
    Field{"alternate_keys", member_text<&C::alternate_keys>},
    Field{"complex_error", member_text<&C::complex_error>},
};

}  // namespace

void register_complex_window(Session& s) {
    // The record outlives every opening of the window: the factory owns it.
    auto record = std::make_shared<std::unique_ptr<ComplexCalcState>>();
    // The session is captured by reference and must outlive the registration. The shared pointer
    // lets copies of the lambda reach the same record.
    s.desktop.register_form(window_names::kComplex, [&s, record] {
        if (!*record) *record = std::make_unique<ComplexCalcState>();
        return std::make_unique<ComplexWindow>(s, **record);
    });
}

void open_complex_window(Session& s) {
    Form& f = s.desktop.form(window_names::kComplex);
    s.desktop.show(f);
}

// The on-top and compact menus have access letters of their own.
const MenuTable<ComplexWindow>& ComplexWindow::menu_table() {
    // Built on the first call and then shared by later windows. The name "primo" is also what
    // activate passes to show_companion_marks, so the two must agree.
    static const MenuTable<ComplexWindow> table({
        on_top_menu_row<ComplexWindow>("&In primo piano", "primo",
                                       {"&In primo piano", "In &Vordergrund", "&On top"}),
        compact_menu_row<ComplexWindow>("In&gombro", [](ComplexWindow& w) { w.compact_menu(); },
                                        {"In&gombro", "&Minimalwindow", "&Minimize"}),
        sound_menu_row<ComplexWindow>(),
    });
    return table;
}

// Only references to the session and the record are kept, so both must outlive the window.
// Handlers are wired last, once the controls and menus have been added.
ComplexWindow::ComplexWindow(Session& s, ComplexCalcState& record)
    : Form(window_names::kComplex), s_(s), r_(record) {
    build_complex_frame(*this);
    add_rows(control_table());
    add_menus(menu_table());
    wire_handlers();
}

// The stack, last X, entry texts, pending lift and memory mode are left as the last opening had
// them. The form is set to Polar before show_entry_form and first_box, which both depend on it.
void ComplexWindow::load() {
    left = 0;
    top = 150;
    r_.entry_form = EntryForm::Polar;
    r_.small_layout = false;
    r_.compact = false;
    r_.alternate_keys = false;
    r_.self_update = false;
    show_entry_form();
    apply_tips_and_texts(*this, s_.state.language);
    name_stack_values();
    set_focus(first_box());
}

// The language may have changed while another window was in front, so the texts are applied again.
// name_stack_values comes last so that its tips for the stack values stand.
void ComplexWindow::activate() {
    show_companion_marks(s_, *this, "primo");
    return_to_entry();
    apply_tips_and_texts(*this, s_.state.language);
    name_stack_values();
}

void ComplexWindow::unload() {
    return_to_main(s_);
}

// The order must match the members of EntryTexts: modulus, angle, real, imaginary.
EntryTexts ComplexWindow::texts() const {
    return {r_.modulus_text, r_.angle_text, r_.real_text, r_.imaginary_text};
}

void ComplexWindow::set_texts(const EntryTexts& t) {
    r_.modulus_text = t.modulus;
    r_.angle_text = t.angle;
    r_.real_text = t.real;
    r_.imaginary_text = t.imaginary;
}

std::string ComplexWindow::formatted(double v) const {
    return shown_text(v, s_.state.decimals, s_.state.sci_display, s_.platform.number_format());
}

const char* ComplexWindow::first_box() const {
    return r_.entry_form == EntryForm::Polar ? "vettore" : "reale";
}

// Box texts written by the window itself are not typing.
void ComplexWindow::write(std::string_view control, std::string text) {
    // The earlier value is put back rather than false, so a write made while the flag is already
    // set does not end that stretch early.
    const bool saved = r_.self_update;
    r_.self_update = true;
    set_text(control, std::move(text));
    r_.self_update = saved;
}

// The qualified call is needed because this method hides the free function of the same name. The
// texts must be stored before show_entry, which derives X from them again.
void ComplexWindow::complete_entry() {
    EntryTexts t = texts();
    x() = vexio::complete_entry(t, r_.entry_form);
    set_texts(t);
    show_entry();
}

// Only the display is rounded to the session's format: write keeps box_changed from storing the
// shown text, so the entry texts keep their digits.
void ComplexWindow::show_texts() {
    for (const EntryBox& b : entry_boxes) {
        std::string shown = formatted(number_of(r_.*b.text));
        write(b.label, shown);
        write(b.box, std::move(shown));
    }
}

void ComplexWindow::show_entry() {
    x() = value_of_texts(texts());
    show_texts();
    show_entry_form();
}

void ComplexWindow::show_entry_form() {
    const bool polar = r_.entry_form == EntryForm::Polar;
    for (const char* name : polar_controls)
        ctl(name).visible = polar;
    for (const char* name : rectangular_controls)
        ctl(name).visible = !polar;
    ctl("Option1").checked = polar;
    ctl("Option2").checked = !polar;
}

// The stack is held in polar form and converted for display only. A level holding 2 at 90 shows 2
// and 90, or 0 and 2 in rectangular form.
void ComplexWindow::refresh_stack() {
    const bool polar = r_.entry_form == EntryForm::Polar;
    for (int k = 0; k < 8; ++k) {
        const PolarValue p = r_.complex_stack[static_cast<std::size_t>(k)];
        const Rect rect = rectangular_of(p);
        const std::string row = "stac" + std::to_string(k);
        ctl(row + "x").text = formatted(polar ? p.modulus : rect.re);
        ctl(row + "y").text = formatted(polar ? p.angle : rect.im);
    }
    name_stack_values();
}

// The names depend on both the entry form and the language, so they are set again whenever the
// stack is redrawn or the window's texts are applied.
void ComplexWindow::name_stack_values() {
    const bool polar = r_.entry_form == EntryForm::Polar;
    const Language language = s_.state.language;
    for (int k = 0; k < 8; ++k) {
        const std::string row = "stac" + std::to_string(k);
        ctl(row + "x").tip = stack_value_name(k, true, polar, language);
        ctl(row + "y").tip = stack_value_name(k, false, polar, language);
    }
}

// Runs from the top down so that a level is read before it is overwritten; upwards, X would be
// copied into every level. Level 7 is lost, and X stays in place, now also in level 1.
void ComplexWindow::lift_stack() {
    for (std::size_t k = 7; k > 0; --k)
        r_.complex_stack[k] = r_.complex_stack[k - 1];
}

// Level 2 moves to 1 and so on up to 7 to 6. Level 7 keeps its value, which then stands twice, and
// X is left for the caller to set.
void ComplexWindow::drop_stack() {
    for (std::size_t k = 1; k < 7; ++k)
        r_.complex_stack[k] = r_.complex_stack[k + 1];
}

// The flag is cleared first, since box_focused does nothing while it is set.
void ComplexWindow::return_to_entry() {
    r_.self_update = false;
    set_focus(first_box());
    // A click moved the focus to the key; coming back selects the box's text.
    box_focused(first_box());
}

// The code stays in the record, where state_field can read it. A code without a message leaves
// text null and ends with the sound.
void ComplexWindow::raise_complex_error(ComplexErrorCode code) {
    r_.complex_error = code;
    play_error_sound(s_);
    const char* text = nullptr;
    switch (code) {
        case ComplexErrorCode::DivisionByZero:
            text = "Divisione per zero";
            break;
        case ComplexErrorCode::LogarithmOfZero:
            text = "Logaritmo di zero";
            break;
        case ComplexErrorCode::ZeroBase:
            text = "Numero uguale a zero";
            break;
        case ComplexErrorCode::None:
        case ComplexErrorCode::FunctionFailure:
            break;
    }
    if (text) s_.platform.message_box(text, "");
}

// With the whole text selected, the next typed character replaces the old entry.
void ComplexWindow::box_focused(std::string_view box) {
    if (r_.self_update) return;
    Control& c = ctl(box);
    c.selection_start = 0;
    c.selection_length = static_cast<int>(c.text.size());
}

// A box that is not in use skips the check and stores nothing, but still carries out a pending
// lift and redraws the stack.
void ComplexWindow::box_changed(std::string_view box) {
    if (r_.self_update) return;
    const EntryBox* b = entry_box(box);
    const bool in_use = b && b->form == r_.entry_form;
    const std::optional<PolarValue> typed =
        in_use ? typed_x(texts(), *b, ctl(box).text) : std::nullopt;
    if (in_use && !typed) {
        // A number beyond the double range is refused before anything moves:
        // the box takes back its entry text, and X, the stack and a pending
        // lift stay as they were.
        play_error_sound(s_);
        write(box, r_.*b->text);
        return;
    }
    // The lift must come before X is replaced. With X = 5 and a lift pending, typing 7 leaves 5 in
    // level 1 and 7 in X; the flag is then cleared, so further digits change X alone.
    if (r_.complex_lift_pending) {
        lift_stack();
        r_.complex_lift_pending = false;
    }
    if (typed) {
        // Only the typed box's own text is stored; the other three entry texts stay as they were
        // until the entry is completed.
        r_.*b->text = ctl(box).text;
        x() = *typed;
    }
    refresh_stack();
}

// Makes the same test as box_changed without changing anything; a name that is not an entry box
// takes any text.
bool ComplexWindow::takes_text(std::string_view box, const std::string& text) const {
    const EntryBox* b = entry_box(box);
    return !b || typed_x(texts(), *b, text).has_value();
}

std::optional<std::string> ComplexWindow::state_field(std::string_view field, int index) const {
    return print_field(kFields, r_, field, index);
}

}  // namespace vexio::inline complex
