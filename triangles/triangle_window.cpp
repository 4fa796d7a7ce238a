/*
 * Runs the triangle window: it reads three typed values, has solve_triangle work out the rest, and
 * shows, copies or pastes numbers. The state sits in rec_: the combination and unit steer the
 * captions and the solver, and the last good solution feeds copy_result and state_field. Input
 * that cannot be used is overwritten with the error word, and the earlier results stay. load must
 * set the unit before it chooses a combination, since that choice already writes the captions.
 */
#include "triangles/triangle_window.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "core/display_formatter.h"
#include "core/field_table.h"
#include "core/text_number.h"
#include "core/utf8.h"
#include "forms/window_names.h"
#include "session/companion_menus.h"
#include "session/companion_window.h"
#include "session/preferences.h"
#include "triangles/triangle_layout.h"
#include "triangles/triangle_texts.h"

namespace vexio::inline triangles {

namespace {

// Lengths follow the main window's decimals; angles always show 3.
constexpr int angle_decimals = 3;

// Which label of the texts table names each quantity (results order).
constexpr std::array<int, 6> quantity_result{0, 1, 2, 3, 4, 6};

using Field = FieldRow<TriangleRecord>;
using R = TriangleRecord;
using Solution = TriangleSolution;

// The fields vexio-script reads; the index is ignored.
constexpr std::array kFields{
    Field{"a", member_text<&R::results, &Solution::a>},
    Field{"b", member_text<&R::results, &Solution::b>},
    Field{"c", member_text<&R::results, &Solution::c>},
    Field{"h", member_text<&R::results, &Solution::h>},
    Field{"x", member_text<&R::results, &Solution::x>},
    Field{"y", member_text<&R::results, &Solution::y>},
    Field{"z", member_text<&R::results, &Solution::z>},
    Field{"area", member_text<&R::results, &Solution::area>},
    Field{"angle_factor", member_text<&R::angle_factor>},
    Field{"radians", member_text<&R::radians>},
    Field{"combination", member_text<&R::combination>},
    Field{"compact", member_text<&R::compact>},
    Field{"error_word", member_text<&R::error_word>},
};

}  // namespace

// Built once on the first call and shared by every triangle window, so a row's handler must use
// the window passed to it and never capture one.
const MenuTable<TriangleWindow>& TriangleWindow::menu_table() {
    static const MenuTable<TriangleWindow> table({
        on_top_menu_row<TriangleWindow>("In &primo piano", "primo"),
        compact_menu_row<TriangleWindow>("&Ingombro", [](TriangleWindow& w) { w.compact_menu(); }),
        sound_menu_row<TriangleWindow>(),
    });
    return table;
}

TriangleWindow::TriangleWindow(Session& s) : Form(window_names::kTriangles), s_(s) {
    width = triangle_width;
    height = triangle_full_height;
    add_rows(control_table());
    add_menus(menu_table());
    cancel_control = "chiudi";
    wire_handlers();
}

void TriangleWindow::wire_handlers() {
    for (std::string_view input : input_names) {
        // The view is captured by value and points to a literal in input_names, so it stays valid
        // as long as the handler. The selection is counted in code points, not bytes: a text
        // holding "°" has one character there but two bytes.
        on(input).got_focus = [this, input](int) {
            Control& c = ctl(input);
            c.selection_start = 0;
            c.selection_length = code_points(c.text);
        };
    }
    // A chosen entry acts once and the box is emptied again, so choosing the
    // same entry twice acts twice.
    on("Combo2").change = [this](int) {
        const std::string chosen = ctl("Combo2").text;
        // Lets only the three entries through, which keeps the index within input_names: "2" gives
        // 1, that is Text2. An emptied box also stops here, should clearing it raise change again.
        if (chosen != "1" && chosen != "2" && chosen != "3") return;
        paste_into(chosen[0] - '1');
        set_text("Combo2", "");
    };
    on("Combo1").change = [this](int) {
        const std::string chosen = ctl("Combo1").text;
        // The size is tested first, so an empty text is never indexed; what remains gives 0 to 7,
        // the range copy_result needs.
        if (chosen.size() != 1 || chosen[0] < '1' || chosen[0] > '8') return;
        copy_result(chosen[0] - '1');
        set_text("Combo1", "");
    };
}

void TriangleWindow::compact_menu() {
    rec_.compact =
        toggle_compact(s_, *this, rec_.compact, triangle_compact_height, triangle_full_height);
}

// Meant to run once per window, because the numbers are appended to the combo boxes' lists.
void TriangleWindow::load() {
    rec_.radians = false;
    rec_.angle_factor = angle_factor(false);
    for (int n = 1; n <= 8; ++n)
        ctl("Combo1").items.push_back(std::to_string(n));
    for (int n = 1; n <= 3; ++n)
        ctl("Combo2").items.push_back(std::to_string(n));
    // The button's mark and rec_.combination are set separately and have to agree.
    ctl("option1", 0).checked = true;
    choose_combination(0);
    set_focus("Text1");
}

// Writes the texts again at each activation, so a language changed in the meantime takes effect.
void TriangleWindow::activate() {
    show_companion_marks(s_, *this, "primo");
    apply_texts();
    set_focus("Text1");
}

void TriangleWindow::unload() {
    return_to_main(s_);
}

void TriangleWindow::apply_texts() {
    const Language language = s_.state.language;
    apply_tips(*this, language);
    // Qualified because the plain name would find this member function instead.
    vexio::apply_texts(*this, language);
    // The button offers the unit a press would switch to, while unita shows the one in force: in
    // degrees they read "rad" and DEGREES.
    ctl("gradi").text = rec_.radians ? "°" : "rad";
    ctl("unita").text = (rec_.radians ? kRadiansText : kDegreesText).in(language);
    // Goes from the quantity to its result number and then to its name. Quantity 5 maps to result
    // 6, the height, because angle z at 5 is a result but never an input.
    const auto& quantities = combination_inputs[rec_.combination];
    for (int i = 0; i < 3; ++i) {
        ctl("nome_dato", i).text =
            kTriangleResults[quantity_result[static_cast<int>(quantities[i])]].in(language);
    }
    rec_.error_word = std::string(kErrorWord.in(language));
}

void TriangleWindow::lay_out_combination() {
    apply_texts();
    const auto& quantities = combination_inputs[rec_.combination];
    for (int i = 0; i < 3; ++i) {
        ctl(input_names[i]).width = is_angle(quantities[i]) ? narrow_input_width : wide_input_width;
    }
}

// The number indexes combination_inputs, so one out of range is ignored and the earlier choice
// stays.
void TriangleWindow::choose_combination(int combination) {
    if (combination < 0 || combination >= combination_count) return;
    rec_.combination = static_cast<std::int16_t>(combination);
    lay_out_combination();
}

// Converts nothing: typed angles are read in the new unit at the next computation, and the results
// shown keep the old one until then.
void TriangleWindow::toggle_unit() {
    play_key_sound(s_);
    rec_.radians = !rec_.radians;
    // Kept in step for state_field; solve_triangle derives its own factor from the radians flag.
    rec_.angle_factor = angle_factor(rec_.radians);
    apply_texts();
    set_focus("Text1");
}

// Reading stops at the first empty or overflowing box, so just that one is marked, whereas the
// solver may mark several at once. On each of these exits rec_.results is left untouched.
void TriangleWindow::compute() {
    std::array<double, 3> inputs{};
    for (int i = 0; i < 3; ++i) {
        const std::string& text = ctl(input_names[i]).text;
        if (text.empty()) {
            set_text(input_names[i], -1, rec_.error_word);
            play_error_sound(s_);
            return;
        }
        const auto read = text_to_number(text);
        if (read.overflow) {
            mark_inputs({i == 0, i == 1, i == 2});
            return;
        }
        inputs[i] = read.value;
    }
    const TriangleOutcome outcome =
        solve_triangle(static_cast<Combination>(rec_.combination), inputs, rec_.radians);
    if (const auto* marks = std::get_if<InputMarks>(&outcome)) {
        mark_inputs(*marks);
        return;
    }
    rec_.results = std::get<TriangleSolution>(outcome);
    show_results(rec_.results);
}

// Replaces the typed text of each marked input, and sounds once however many are marked.
void TriangleWindow::mark_inputs(const InputMarks& marks) {
    for (int i = 0; i < 3; ++i) {
        if (marks[i]) set_text(input_names[i], -1, rec_.error_word);
    }
    play_error_sound(s_);
}

void TriangleWindow::show_results(const TriangleSolution& r) {
    // The setting is held to 0 to 9 decimals, so 12 would show 9. The rounding affects the display
    // alone, as copy_result reads the unrounded values in rec_.
    const int d = std::clamp<int>(s_.state.decimals, 0, 9);
    const bool sci = s_.state.sci_display != 0;
    const NumberFormat nf = s_.platform.number_format();
    const auto length = [&](double v) { return member_format(v, kTriangleFormatter, d, sci, nf); };
    const auto angle = [&](float v) {
        return member_format(v, kTriangleFormatter, angle_decimals, sci, nf);
    };
    set_text("area", length(r.area));
    set_text("latoa", length(r.a));
    set_text("Latob", length(r.b));
    set_text("Latoc", length(r.c));
    set_text("altezza", length(r.h));
    set_text("angx", angle(r.x));
    set_text("angy", angle(r.y));
    set_text("angz", angle(r.z));
}

// The box receives the number that was read, written out afresh, and not the clipboard's own text.
// An absent clipboard text is read as an empty one.
void TriangleWindow::paste_into(int input) {
    play_key_sound(s_);
    const auto read = text_to_number(s_.platform.clipboard_text().value_or(""));
    if (read.overflow) {
        set_text(input_names[input], -1, rec_.error_word);
        play_error_sound(s_);
        return;
    }
    set_text(input_names[input], -1, number_to_text(read.value));
}

// Expects 0 to 7 in the order of kTriangleResults. Before the first computation it copies zero.
void TriangleWindow::copy_result(int result) {
    play_key_sound(s_);
    const TriangleSolution& r = rec_.results;
    // Entries 4 to 6 are the angles, single precision, copied with the digits they carry.
    const std::array<double, 8> lengths{r.a, r.b, r.c, 0, 0, 0, r.h, r.area};
    const std::array<float, 3> angles{r.x, r.y, r.z};
    // Results 3 to 5 go to angles[0] to angles[2], so the zeros in lengths are never copied; they
    // only keep the height at 6 and the area at 7.
    const bool angle = result >= 3 && result <= 5;
    s_.platform.clipboard_clear();
    s_.platform.clipboard_set_text(angle ? number_to_text_single(angles[result - 3])
                                         : number_to_text(lengths[result]));
}

std::optional<std::string> TriangleWindow::state_field(std::string_view field, int index) const {
    return print_field(kFields, rec_, field, index);
}

// Only stores a factory. It holds the session by reference, so the session must outlive the
// registration.
void register_triangle_window(Session& s) {
    s.desktop.register_form(window_names::kTriangles,
                            [&s] { return std::make_unique<TriangleWindow>(s); });
}

void open_triangle_window(Session& s) {
    // Must be asked before form(), which supplies the window even when it was not loaded. Only a
    // newly loaded window is put at the main window's right edge; one already open keeps its
    // place.
    const bool placed = s.desktop.loaded(window_names::kTriangles) != nullptr;
    Form& f = s.desktop.form(window_names::kTriangles);
    if (!placed) {
        if (Form* main = s.desktop.loaded(window_names::kMain)) {
            f.left = main->left + main->width;
            f.top = main->top;
        }
    }
    s.desktop.show(f);
}

}  // namespace vexio::inline triangles
