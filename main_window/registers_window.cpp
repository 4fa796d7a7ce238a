/*
 * Shows four stack levels and last x beside the main window, with a button that switches between
 * two sets of levels. The fixed table kRows drives everything: it names the controls to build, the
 * captions and the level to read in each mode. The mode is hidden_rows_shown in the calculator's
 * record, so it outlives the window being hidden. The button flips that flag and redraws, and each
 * draw takes captions, tips and numbers from the record again.
 */
#include "main_window/registers_window.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/window_names.h"
#include "main_window/companion_format.h"

namespace vexio::inline main_window {

namespace {

constexpr Rgb kDarkGrey = rgb(0x808080);

// Beside the main window, at this offset from its corner.
constexpr SidePlace kPlace{window_names::kRegisters, &CalcState::registers_shown, 4460, 280};

// The two label names must be unique within the form, because the constructor finds the controls
// by them.
struct Row {
    const char* caption_label;
    const char* value_label;
    std::string_view normal_caption;
    std::string_view hidden_caption;
    // The level shown in each mode; none for last x.
    std::optional<StackRegister> normal;
    // Both levels of a row must be present or both absent: draw_registers tests only normal when
    // it sets the tip, but reads the level of the current mode.
    std::optional<StackRegister> hidden;
};

// Top to bottom; the last row is last x in both modes.
constexpr std::array<Row, 5> kRows{{
    {"Label1", "regT", "T", "V", StackRegister::T, StackRegister::V},
    {"Label2", "regZ", "Z", "U", StackRegister::Z, StackRegister::U},
    {"Label3", "Regy", "Y", "S", StackRegister::Y, StackRegister::S},
    {"Label4", "Regx", "X", "R", StackRegister::X, StackRegister::R},
    {"Label5", "last_x", "Ult   x", "Ult   x", std::nullopt, std::nullopt},
}};

// The rows start at 40, 310, 580, 850 and 1120. The last one ends at 1120 + 255 = 1375, just above
// the button at 1400.
constexpr int kRowTop = 40;
constexpr int kRowPitch = 270;
constexpr int kRowHeight = 255;
constexpr int kCaptionLeft = 60;
constexpr int kCaptionWidth = 720;
// The values end at 840 + 1695 = 2535, the same right edge as in the memories window.
constexpr int kValueLeft = 840;
constexpr int kValueWidth = 1695;

constexpr Wording kLastXTip{"Ultimo x", "Letztes x", "Last x"};

}  // namespace

std::vector<ControlRow<RegistersWindow>> RegistersWindow::control_rows() {
    std::vector<ControlRow<RegistersWindow>> out;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const int row_top = kRowTop + static_cast<int>(i) * kRowPitch;
        // The caption starts with its normal letter whatever the mode; the first draw replaces it
        // when the hidden levels are on.
        out.push_back({.control = {.name = kRows[i].caption_label,
                                   .kind = ControlKind::Label,
                                   .text = std::string(kRows[i].normal_caption),
                                   .left = kCaptionLeft,
                                   .top = row_top,
                                   .width = kCaptionWidth,
                                   .height = kRowHeight,
                                   .back = kBlack,
                                   .fore = kWhite}});
        // The stack rows' values are named by their letters as drawn; last x by its name.
        out.push_back({.control = {.name = kRows[i].value_label,
                                   .kind = ControlKind::Label,
                                   .left = kValueLeft,
                                   .top = row_top,
                                   .width = kValueWidth,
                                   .height = kRowHeight,
                                   .back = kDarkGrey,
                                   .fore = kWhite,
                                   .alignment = Alignment::Right},
                       .tip = kRows[i].normal ? Wording{} : kLastXTip});
    }
    out.push_back({.control = {.name = "cambia",
                               .kind = ControlKind::Button,
                               .left = 840,
                               .top = 1400,
                               .width = 1395,
                               .height = 210},
                   .tip = {"Mostra i registri R, S, U, V oppure X, Y, Z, T",
                           "Register R, S, U, V oder X, Y, Z, T zeigen",
                           "Show the registers R, S, U, V or X, Y, Z, T"},
                   // Acts on the press itself, not on the click that follows.
                   .mouse_down = [](RegistersWindow& w, int) {
                       // The table is shared by all windows of this class, so the handler captures
                       // nothing and works on the window passed to it. The flag must change before
                       // the redraw, which reads it to choose the rows.
                       play_key_sound(w.s_);
                       w.s_.state.hidden_rows_shown = !w.s_.state.hidden_rows_shown;
                       w.draw_registers();
                   }});
    return out;
}

// Built once, on the first call, and kept for the rest of the run.
const ControlTable<RegistersWindow>& RegistersWindow::control_table() {
    static const ControlTable<RegistersWindow> table({}, control_rows());
    return table;
}

RegistersWindow::RegistersWindow(Session& s) : SideWindow(s, kPlace) {
    caption = "Registri";
    height = 1725;
    add_rows(control_table());
    apply_tips(*this, s_.state.language);
    // The controls are looked up by name once, after add_rows has created them; draws then use the
    // stored pointers.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        labels_[i] = {&ctl(kRows[i].caption_label), &ctl(kRows[i].value_label)};
    }
}

// Row 1 as an example: normally it shows caption Z and level Z, and in hidden mode caption U and
// level U.
void RegistersWindow::draw_registers() {
    const bool hidden = s_.state.hidden_rows_shown;
    const NumberFormat nf = s_.platform.number_format();
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        const std::string_view shown = hidden ? row.hidden_caption : row.normal_caption;
        // An unchanged caption is not assigned again, so an ordinary redraw touches the captions
        // only after a mode switch.
        if (labels_[i].caption->text != shown) labels_[i].caption->text = shown;
        // The table leaves the tips of the stack values empty, so the letter shown serves as the
        // tip and follows the mode. The last x value keeps its translated tip.
        if (row.normal) labels_[i].value->tip = shown;
        const std::optional<StackRegister> level = hidden ? row.hidden : row.normal;
        // Without a level, as in the bottom row, the value is last_x in both modes.
        const double v = level ? s_.state.level(*level) : s_.state.last_x;
        set_text(*labels_[i].value, texts_.format(s_.state, v, kRegisterFormatter, nf));
    }
}

// Passes the same kPlace as the constructor, so the flag that is toggled belongs to the window
// that is opened.
void toggle_registers_window(Session& s) {
    toggle_side_window(s, kPlace);
}

// A hidden window is left alone; SideWindow::activate draws it when it is activated.
void draw_registers_if_shown(Session& s) {
    draw_side_window_if_shown(s, kPlace);
}

}  // namespace vexio::inline main_window
