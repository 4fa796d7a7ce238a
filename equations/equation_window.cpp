/*
 * Runs the equation window: it reads the five coefficients, echoes the equation, solves it and
 * shows, copies or stores the roots. Results go both to the controls and to an EquationState
 * record that outlives the window, and the copy and memory keys read the record rather than the
 * displayed text. A root reaches a complex memory in two steps, first choose_row() and then
 * store_into(). The session supplies the clipboard, number format, sounds and language.
 */
#include "equations/equation_window.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "core/field_table.h"
#include "core/text_number.h"
#include "core/utf8.h"
#include "equations/equation_echo.h"
#include "equations/equation_layout.h"
#include "equations/root_forms.h"
#include "forms/window_names.h"
#include "session/companion_menus.h"
#include "session/companion_window.h"
#include "session/preferences.h"

namespace vexio::inline equations {

namespace {

using Field = FieldRow<EquationState>;
using E = EquationState;

// The fields vexio-script reads: the roots by their number, 1 to 4.
constexpr std::array kFields{
    Field{"selected_root", member_text<&E::selected_root>},
    Field{"root_count", member_text<&E::root_count>},
    Field{"equation_compact", member_text<&E::equation_compact>},
    Field{"root_re", element_text<&E::root_re, 1>},
    Field{"root_im", element_text<&E::root_im, 1>},
    Field{"root_polar", element_text<&E::root_polar, 1>},
};

}  // namespace

// The factory lambda keeps s by reference, so the session must outlive the registration. The
// shared_ptr around the unique_ptr keeps the lambda copyable while all copies see one record.
void register_equation_window(Session& s) {
    // The record outlives every opening of the window: the factory owns it.
    auto record = std::make_shared<std::unique_ptr<EquationState>>();
    s.desktop.register_form(window_names::kEquations, [&s, record] {
        // Only the first opening creates the record. Later windows get a reference to the same
        // object, which is how the roots survive closing.
        if (!*record) *record = std::make_unique<EquationState>();
        return std::make_unique<EquationWindow>(s, **record);
    });
}

void open_equation_window(Session& s) {
    s.desktop.show(s.desktop.form(window_names::kEquations));
}

const MenuTable<EquationWindow>& EquationWindow::menu_table() {
    static const MenuTable<EquationWindow> table({
        on_top_menu_row<EquationWindow>("In &primo piano", "sempre"),
        compact_menu_row<EquationWindow>("&Ingombro", [](EquationWindow& w) { w.compact_menu(); }),
        sound_menu_row<EquationWindow>(),
    });
    return table;
}

EquationWindow::EquationWindow(Session& s, EquationState& record)
    : Form(window_names::kEquations), s_(s), r_(record) {
    caption = "Equazioni";
    width = equation_layout::width;
    height = equation_layout::full_height;
    back = rgb(0xC0C0C0);
    add_rows(control_table());
    add_menus(menu_table());
    wire_handlers();
}

void EquationWindow::wire_handlers() {
    for (std::string_view box : coefficient_boxes) {
        // Selects the whole text on focus, so that typing replaces it. The length is counted in
        // code points, not bytes: a "²" is one, though it takes two bytes in UTF-8.
        on(box).got_focus = [this, box](int) {
            Control& c = ctl(box);
            c.selection_start = 0;
            c.selection_length = code_points(c.text);
        };
    }
}

// The state is kept in the record, so it must take the value toggle_compact() returns; otherwise
// the next toggle would start from an outdated one.
void EquationWindow::compact_menu() {
    r_.equation_compact =
        toggle_compact(s_, *this, r_.equation_compact, equation_layout::compact_height,
                       equation_layout::full_height);
}

void EquationWindow::load() {
    left = equation_layout::left;
    top = equation_layout::top;
    // A new window is built at full height, so the flag kept from an earlier opening has to be
    // cleared to match.
    r_.equation_compact = false;
    apply_tips_and_texts(*this, s_.state.language);
    back_to_entry();
}

// The language is read from the session again here, so texts and tips follow a change made since
// the window was loaded.
void EquationWindow::activate() {
    show_companion_marks(s_, *this, "sempre");
    back_to_entry();
    apply_tips_and_texts(*this, s_.state.language);
}

void EquationWindow::unload() {
    return_to_main(s_);
}

// Works in stages: all boxes are read before anything on screen changes, then the echo is
// replaced, then the rows and roots. An overflowing number therefore returns with the earlier
// equation still displayed in full.
void EquationWindow::solve() {
    play_key_sound(s_);
    Coefficients k{};
    for (std::size_t i = 0; i < k.size(); ++i) {
        const TextNumber n = text_to_number(ctl(coefficient_boxes[i]).text);
        if (n.overflow) {
            refuse_coefficient(i);
            return;
        }
        k[i] = n.value;
    }
    // An equation may use fewer labels than the one before, so all are hidden first and only the
    // needed ones come back.
    for (std::string_view name : echo_label_names)
        ctl(name).visible = false;
    const int degree = equation_degree(k);
    // With degree 0 there is nothing to solve: it returns before the root rows or the record are
    // touched.
    if (degree == 0) {
        back_to_entry();
        return;
    }
    const NumberFormat nf = s_.platform.number_format();
    // Limits the decimals to 0 to 9 for the echo; show_roots() applies the same limit, so both use
    // the same precision.
    const int d = std::clamp<int>(s_.state.decimals, 0, 9);
    for (const EchoLabel& label : equation_echo(k, d, s_.state.sci_display, nf)) {
        Control& c = ctl(label.name);
        c.text = label.text;
        c.left = label.left;
        c.top = label.top;
        // 30 twips of slack beyond the estimate. "+2.5" is estimated at 390 and gets a width of
        // 420.
        c.width = echo_text_width(label.text) + 30;
        c.visible = true;
    }
    show_rows(degree);
    const PolynomialRoots roots = solve_polynomial(k);
    if (roots.failure != Failure::None) {
        report_failure(roots.failure);
    } else {
        show_roots(roots);
    }
    back_to_entry();
}

// Shows as many rows as the degree: for 2, rows x1 and x2 appear and x3 and x4 are hidden. The "i"
// keys are hidden in all rows, because only show_roots() knows which roots have an imaginary part.
void EquationWindow::show_rows(int degree) {
    for (int row = 0; row < 4; ++row) {
        const RootRow& names = root_rows[static_cast<std::size_t>(row)];
        const bool shown = row < degree;
        for (std::string_view name : {names.label, names.text, names.copy_re, names.mem})
            ctl(name).visible = shown;
        ctl(names.copy_im).visible = false;
    }
}

void EquationWindow::show_roots(const PolynomialRoots& roots) {
    const std::array<std::string, 4> texts =
        root_texts(roots, std::clamp<int>(s_.state.decimals, 0, 9), s_.state.sci_display,
                   s_.platform.number_format());
    // Only the first count entries are written. Entries beyond them may still hold an earlier
    // equation's roots, which is why root_count is updated too and store_into() checks against it.
    for (std::size_t i = 0; i < static_cast<std::size_t>(roots.count); ++i) {
        const Root& root = roots.roots[i];
        r_.root_re[i] = root.re;
        r_.root_im[i] = root.im;
        r_.root_polar[i] = root_polar(root.re, root.im);
        ctl(root_rows[i].text).text = texts[i];
        ctl(root_rows[i].copy_im).visible = root.im != 0;
    }
    r_.root_count = static_cast<std::int16_t>(roots.count);
}

void EquationWindow::report_failure(Failure failure) {
    // Texts of an earlier equation must not stand beside this one's echo.
    for (const RootRow& row : root_rows)
        ctl(row.text).text.clear();
    show_failure(failure);
}

void EquationWindow::refuse_coefficient(std::size_t box) {
    // Nothing is solved from a number the user did not type: the last
    // equation and its roots stay as they were, the text as it was typed.
    show_failure(Failure::Overflow);
    // Puts the user back in the box whose number overflowed; box is the index that solve() had
    // reached.
    set_focus(coefficient_boxes[box]);
}

void EquationWindow::show_failure(Failure failure) {
    play_error_sound(s_);
    s_.platform.message_box(
        "Errore imprevisto.\nErrore Nr.: " + std::to_string(failure_number(failure)), "");
}

void EquationWindow::paste_into(int box) {
    play_key_sound(s_);
    // If the clipboard yields no text, the box keeps its content. The text is not checked here;
    // solve() converts it later.
    if (const auto text = s_.platform.clipboard_text()) {
        set_text(coefficient_boxes[static_cast<std::size_t>(box)], -1, *text);
    }
    back_to_entry();
}

// Copies the number from the record, not the formatted text of the row, so the display's decimals
// do not shorten it. Before the first solved equation the record holds zeros, and 0 is copied.
void EquationWindow::copy_part(int row, bool imaginary) {
    play_key_sound(s_);
    const std::size_t i = static_cast<std::size_t>(row);
    s_.platform.clipboard_clear();
    s_.platform.clipboard_set_text(number_to_text(imaginary ? r_.root_im[i] : r_.root_re[i]));
    back_to_entry();
}

// Only notes the choice, counted from 1. Whether that row holds a root is decided in store_into(),
// against the root_count valid at that moment.
void EquationWindow::choose_row(int row) {
    play_key_sound(s_);
    r_.selected_root = static_cast<std::int16_t>(row);
    back_to_entry();
}

void EquationWindow::store_into(int letter) {
    play_key_sound(s_);
    // Only a row that the last computation filled can be stored.
    if (r_.selected_root >= 1 && r_.selected_root <= r_.root_count) {
        // Copies the polar form that show_roots() computed. With selected_root 2 and letter 0,
        // entry 1 of root_polar goes into memory A.
        s_.state.complex_memory[static_cast<std::size_t>(letter)] =
            r_.root_polar[static_cast<std::size_t>(r_.selected_root - 1)];
    }
    back_to_entry();
}

std::optional<std::string> EquationWindow::state_field(std::string_view field, int index) const {
    return print_field(kFields, r_, field, index);
}

}  // namespace vexio::inline equations
