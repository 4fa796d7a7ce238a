/*
 * Shows sixteen caption and value rows beside the main window and refills the values from the
 * calculator's record. The control table is built once; the constructor turns it into controls and
 * keeps pointers to the value labels. Each draw then formats the numbers through one cell per row
 * and writes them to those labels. The last row appears only while ca_shown is set, and the window
 * grows to hold it. Opening, hiding and redrawing from outside go through kPlace, which ties the
 * window's name to its flag in the record.
 */
#include "main_window/memories_window.h"

#include <array>
#include <vector>

#include "forms/window_frame.h"
#include "forms/window_names.h"
#include "main_window/companion_format.h"

namespace vexio::inline main_window {

namespace {

constexpr Rgb kLightGrey = rgb(0xC0C0C0);

// Beside the main window, at this offset from its corner.
constexpr SidePlace kPlace{window_names::kMemories, &CalcState::memories_shown, 4460, 2620};

// Also the index of the first financial row: rows below it show memory registers, and rows from it
// on take the grey background.
constexpr int kRegisterRows = 10;
// Must stay the last index of kCaptions, after the five financial rows 10 to 14.
constexpr int kCaRow = 15;
constexpr int kHeight = client_height(4260, false);
constexpr int kHeightWithCa = client_height(4500, false);

// Captions of the rows; they are the same in every language.
constexpr std::array<const char*, 16> kCaptions{"0", "1", "2", "3", "4",   "5",   "6",   "7",
                                                "8", "9", "n", "i", "att", "per", "fut", "C/A"};

// The rows named for a screen reader; the captions 0 to 9 are bare digits, so
// they are named too, to say which memory the row is.
constexpr std::array<Wording, 16> kRowNames{{
    {"Memoria 0", "Speicher 0", "Memory 0"},
    {"Memoria 1", "Speicher 1", "Memory 1"},
    {"Memoria 2", "Speicher 2", "Memory 2"},
    {"Memoria 3", "Speicher 3", "Memory 3"},
    {"Memoria 4", "Speicher 4", "Memory 4"},
    {"Memoria 5", "Speicher 5", "Memory 5"},
    {"Memoria 6", "Speicher 6", "Memory 6"},
    {"Memoria 7", "Speicher 7", "Memory 7"},
    {"Memoria 8", "Speicher 8", "Memory 8"},
    {"Memoria 9", "Speicher 9", "Memory 9"},
    {"Numero di periodi (n)", "Anzahl der Perioden (n)", "Number of periods (n)"},
    {"Interesse (i)", "Zinssatz (i)", "Interest rate (i)"},
    {"Valore attuale (att)", "Barwert (att)", "Present value (att)"},
    {"Rata periodica (per)", "Periodische Zahlung (per)", "Periodic payment (per)"},
    {"Valore futuro (fut)", "Endwert (fut)", "Future value (fut)"},
    {"C/A", "C/A", "C/A"},
}};

// Rows 10 to 14, in order.
constexpr std::array<double CalcState::*, 5> kFinancial{&CalcState::fin_n, &CalcState::fin_i,
                                                        &CalcState::fin_att, &CalcState::fin_per,
                                                        &CalcState::fin_fut};

// One row pitch is the difference between the two heights, so the C/A row
// fits exactly into the extra space.
constexpr int kRowTop = 60;
constexpr int kRowPitch = kHeightWithCa - kHeight;
// Must not exceed kRowPitch, or the labels of one row would overlap the next.
constexpr int kRowHeight = 225;
constexpr int kCaptionLeft = 60;
constexpr int kCaptionWidth = 600;
// The captions end at 60 + 600 = 660, which leaves a gap of 60. The values end at 720 + 1815 =
// 2535, inside the width of 2685 set by SideWindow.
constexpr int kValueLeft = 720;
constexpr int kValueWidth = 1815;

}  // namespace

// Both labels of a row carry the same index, so a row is addressed as Label2(i) for its caption
// and Label1(i) for its value.
std::vector<ControlRow<MemoriesWindow>> MemoriesWindow::control_rows() {
    std::vector<ControlRow<MemoriesWindow>> out;
    for (int i = 0; i < static_cast<int>(kCaptions.size()); ++i) {
        const auto row = static_cast<std::size_t>(i);
        const int row_top = kRowTop + i * kRowPitch;
        // The C/A row starts invisible to agree with the constructor's kHeight; draw_memories
        // changes its visibility and the height together.
        const bool ca = i == kCaRow;
        out.push_back({.control = {.name = "Label2",
                                   .index = i,
                                   .kind = ControlKind::Label,
                                   .text = kCaptions[row],
                                   .left = kCaptionLeft,
                                   .top = row_top,
                                   .width = kCaptionWidth,
                                   .height = kRowHeight,
                                   .visible = !ca,
                                   .back = kBlack,
                                   .fore = kWhite},
                       .tip = i < kRegisterRows ? kRowNames[row] : Wording{}});
        // The value has no text until the first draw.
        out.push_back({.control = {.name = "Label1",
                                   .index = i,
                                   .kind = ControlKind::Label,
                                   .left = kValueLeft,
                                   .top = row_top,
                                   .width = kValueWidth,
                                   .height = kRowHeight,
                                   .visible = !ca,
                                   .back = i < kRegisterRows ? kWhite : kLightGrey,
                                   .fore = kBlack,
                                   .alignment = Alignment::Right},
                       .tip = kRowNames[row]});
    }
    return out;
}

const ControlTable<MemoriesWindow>& MemoriesWindow::control_table() {
    // Built on the first call and shared by later windows, so the rows must not depend on a
    // session or on the language in use.
    static const ControlTable<MemoriesWindow> table({}, control_rows());
    return table;
}

// SideWindow keeps a reference to kPlace, so the place must have static storage, as it does here.
MemoriesWindow::MemoriesWindow(Session& s) : SideWindow(s, kPlace) {
    caption = "Memorie";
    height = kHeight;
    // The controls must exist before the lookups and the tips below can reach them.
    add_rows(control_table());
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i] = &ctl("Label1", static_cast<int>(i));
    apply_tips(*this, s_.state.language);
}

void MemoriesWindow::draw_memories() {
    CalcState& st = s_.state;
    // Read afresh on each draw, so all rows agree and a changed regional format shows at the next
    // redraw.
    const NumberFormat nf = s_.platform.number_format();
    // Register d is stored one place higher in memory: row 0 shows memory[1] and row 9 shows
    // memory[10]. Element 0 is not shown.
    for (int d = 0; d < kRegisterRows; ++d) {
        const auto row = static_cast<std::size_t>(d);
        set_text(*values_[row], cells_[row].format(st, st.memory[row + 1], kMemoriesFormatter, nf));
    }
    // The position in kFinancial gives the row: i = 0 is fin_n in row 10, and i = 4 is fin_fut in
    // row 14.
    for (std::size_t i = 0; i < kFinancial.size(); ++i) {
        const int row = kRegisterRows + static_cast<int>(i);
        set_text(*values_[static_cast<std::size_t>(row)],
                 cells_[static_cast<std::size_t>(row)].format(st, st.*kFinancial[i],
                                                              kMemoriesFormatter, nf));
    }
    // While the row is off its label keeps its old text, so the value is rewritten before the
    // labels become visible.
    const bool ca = st.ca_shown;
    height = ca ? kHeightWithCa : kHeight;
    if (ca)
        set_text(*values_[kCaRow], cells_[kCaRow].format(st, st.ca_value, kMemoriesFormatter, nf));
    ctl("Label1", kCaRow).visible = ca;
    ctl("Label2", kCaRow).visible = ca;
}

void toggle_memories_window(Session& s) {
    toggle_side_window(s, kPlace);
}

// Does nothing unless memories_shown is set and a window of this name is loaded.
void draw_memories_if_shown(Session& s) {
    draw_side_window_if_shown(s, kPlace);
}

}  // namespace vexio::inline main_window
