#include "main_window/registers_window.h"

#include <array>
#include <optional>

#include "forms/window_names.h"
#include "main_window/companion_format.h"

namespace vexio::inline main_window {

namespace {

constexpr Rgb kDarkGrey = rgb(0x808080);

// Beside the main window, at this offset from its corner.
constexpr SidePlace kPlace{window_names::kRegisters, &CalcState::registers_shown, 4460, 280};

struct Row {
    const char* caption_label;
    const char* value_label;
    std::string_view normal_caption;
    std::string_view hidden_caption;
    // The level shown in each mode; none for last x.
    std::optional<StackRegister> normal;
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

constexpr int kRowTop = 40;
constexpr int kRowPitch = 270;
constexpr int kRowHeight = 255;
constexpr int kCaptionLeft = 60;
constexpr int kCaptionWidth = 720;
constexpr int kValueLeft = 840;
constexpr int kValueWidth = 1695;

// The stack rows' values are named by their letters as drawn.
constexpr std::array kTips = std::to_array<Tip>({
    {"last_x", -1, {"Ultimo x", "Letztes x", "Last x"}},
    {"cambia",
     -1,
     {"Mostra i registri R, S, U, V oppure X, Y, Z, T",
      "Register R, S, U, V oder X, Y, Z, T zeigen", "Show the registers R, S, U, V or X, Y, Z, T"}},
});

}  // namespace

RegistersWindow::RegistersWindow(Session& s) : SideWindow(s, kPlace) {
    caption = "Registri";
    height = 1725;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const int row_top = kRowTop + static_cast<int>(i) * kRowPitch;
        add({.name = kRows[i].caption_label,
             .kind = ControlKind::Label,
             .text = std::string(kRows[i].normal_caption),
             .left = kCaptionLeft,
             .top = row_top,
             .width = kCaptionWidth,
             .height = kRowHeight,
             .back = kBlack,
             .fore = kWhite});
        add({.name = kRows[i].value_label,
             .kind = ControlKind::Label,
             .left = kValueLeft,
             .top = row_top,
             .width = kValueWidth,
             .height = kRowHeight,
             .back = kDarkGrey,
             .fore = kWhite,
             .alignment = Alignment::Right});
    }
    add({.name = "cambia",
         .kind = ControlKind::Button,
         .left = 840,
         .top = 1400,
         .width = 1395,
         .height = 210});
    // Acts on the press itself, not on the click that follows.
    on("cambia").mouse_down = [this](int) {
        play_key_sound(s_);
        s_.state.hidden_rows_shown = !s_.state.hidden_rows_shown;
        draw_registers();
    };
    tips = {kTips};
    apply_tips(*this, s_.state.language);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        labels_[i] = {&ctl(kRows[i].caption_label), &ctl(kRows[i].value_label)};
    }
}

void RegistersWindow::draw_registers() {
    const bool hidden = s_.state.hidden_rows_shown;
    const NumberFormat nf = s_.platform.number_format();
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        const std::string_view shown = hidden ? row.hidden_caption : row.normal_caption;
        if (labels_[i].caption->text != shown) labels_[i].caption->text = shown;
        if (row.normal) labels_[i].value->tip = shown;
        const std::optional<StackRegister> level = hidden ? row.hidden : row.normal;
        const double v = level ? s_.state.level(*level) : s_.state.last_x;
        set_text(*labels_[i].value, texts_.format(s_.state, v, kRegisterFormatter, nf));
    }
}

void toggle_registers_window(Session& s) {
    toggle_side_window(s, kPlace);
}

void draw_registers_if_shown(Session& s) {
    draw_side_window_if_shown(s, kPlace);
}

}  // namespace vexio::inline main_window
