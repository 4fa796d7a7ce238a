// The triangle window's controls: one row each, with its place, captions, tip
// and click.
#include <array>
#include <string>

#include "triangles/triangle_layout.h"
#include "triangles/triangle_texts.h"
#include "triangles/triangle_window.h"

namespace vexio::inline triangles {

namespace {

using Row = ControlRow<TriangleWindow>;

// Describes the triangle window as a table: each row holds a control's place and, where needed,
// its wordings in Italian, German and English and its click handler. control_rows() builds the
// rows from top to bottom, using add_inputs and add_results for the repeated ones, and
// control_table() keeps the finished table. Handlers receive the window as an argument, so the
// table belongs to no single window.
constexpr int row_height = 315;
constexpr int input_top = 2580;
// Leaves 60 between input boxes. The third starts at 2580 + 2 * 375 = 3330 and ends at 3645, level
// with the bottom of the calcola and chiudi buttons.
constexpr int input_pitch = 375;
constexpr int result_top = 3840;
// Leaves 75 between result boxes. The fourth row starts at 3840 + 3 * 390 = 5010 and ends at 5325,
// above the two combo boxes at 5520.
constexpr int result_pitch = 390;

// Where each result sits: column 0 holds the lengths, column 1 the angles and the area.
struct ResultPlace {
    int column;
    int row;
};
// Indexed by the result's number less one. Results 1 to 3 and 7 go in column 0, results 4 to 6 and
// 8 in column 1, so the order here must follow kTriangleResults and result_names.
constexpr std::array<ResultPlace, 8> result_places{{
    {0, 0},
    {0, 1},
    {0, 2},
    {1, 0},
    {1, 1},
    {1, 2},
    {0, 3},
    {1, 3},
}};
// A column takes 1260 for number and name plus 1215 for the value, 2475 in all. The first runs
// from 120 to 2595, the second from 2715 to 5190, which is also the right edge of the picture and
// the frame.
constexpr std::array<int, 2> column_left{120, 2715};

// In the order of Combination, since the option button's index picks the tip. A new or moved
// combination must change both.
constexpr std::array<Wording, 5> combination_tips{{
    {"Dati noti: lato b, angoli x e y", "Bekannt: Seite b, Winkel x und y",
     "Known: side b, angles x and y"},
    {"Dati noti: lato b, angolo x, lato a", "Bekannt: Seite b, Winkel x, Seite a",
     "Known: side b, angle x, side a"},
    {"Dati noti: lati b, c e a", "Bekannt: Seiten b, c und a", "Known: sides b, c and a"},
    {"Dati noti: lato b, altezza h, lato a", "Bekannt: Seite b, Höhe h, Seite a",
     "Known: side b, height h, side a"},
    {"Dati noti: lato b, angolo x, altezza h", "Bekannt: Seite b, Winkel x, Höhe h",
     "Known: side b, angle x, height h"},
}};

constexpr std::array<Wording, 3> input_tips{{
    {"Dato noto (1)", "Bekannter Wert (1)", "Known value (1)"},
    {"Dato noto (2)", "Bekannter Wert (2)", "Known value (2)"},
    {"Dato noto (3)", "Bekannter Wert (3)", "Known value (3)"},
}};

std::string numbered(int n) {
    std::string text(1, '(');
    text += std::to_string(n);
    text += ')';
    return text;
}

// A line of text that takes no focus.
Control label(std::string name, int index, int left, int top, int width, std::string text = {}) {
    // A label is 225 high and a box row 315, so labels beside a box are placed (315 - 225) / 2 =
    // 45 lower to sit at its middle.
    return {.name = std::move(name),
            .index = index,
            .text = std::move(text),
            .left = left,
            .top = top,
            .width = width,
            .height = 225,
            .tab_stop = false};
}

// Takes and returns the control by value, so it can wrap a label() call directly in a row.
Control centred(Control c) {
    c.alignment = Alignment::Centre;
    return c;
}

// Adds three controls per input: its number, its name and the box to type in. The labels share one
// name and are told apart by index 0 to 2, while each box has a name of its own from input_names.
void add_inputs(std::vector<Row>& out) {
    for (int i = 0; i < 3; ++i) {
        const int top = input_top + i * input_pitch;
        out.push_back({.control = label("numero_dato", i, 120, top + 45, 330, numbered(i + 1))});
        // Added without a caption, because what an input holds depends on the chosen combination
        // (see combination_inputs).
        out.push_back({.control = label("nome_dato", i, 450, top + 45, 900)});
        out.push_back({.control = {.name = std::string(input_names[i]),
                                   .kind = ControlKind::TextBox,
                                   .left = 1380,
                                   .top = top,
                                   .width = wide_input_width,
                                   .height = row_height},
                       .tip = input_tips[i]});
    }
}

// Adds three controls per result, all measured from the left edge of its column, so moving a
// column in column_left moves number, name and value together.
void add_results(std::vector<Row>& out) {
    for (int i = 0; i < 8; ++i) {
        const int left = column_left[result_places[i].column];
        const int top = result_top + result_places[i].row * result_pitch;
        out.push_back(
            {.control = label("numero_risultato", i, left, top + 45, 330, numbered(i + 1))});
        out.push_back({.control = label("nome_risultato", i, left + 330, top + 45, 900),
                       .caption = kTriangleResults[i]});
        // Starts 30 after the name label, which ends at 330 + 900 = 1230. It is kept out of the
        // tab order, as results are only read.
        out.push_back({.control = {.name = std::string(result_names[i]),
                                   .left = left + 1260,
                                   .top = top,
                                   .width = 1215,
                                   .height = row_height,
                                   .back = rgb(0xFFFFFF),
                                   .alignment = Alignment::Right,
                                   .border = true,
                                   .tab_stop = false},
                       // Named for a screen reader as their captions name them.
                       .tip = kTriangleResults[i]});
    }
}

}  // namespace

// Numbers and formulas are given as text, the same in each language; wordings that differ go in
// caption or tip. Index -1 marks a control that shares its name with no other.
std::vector<ControlRow<TriangleWindow>> TriangleWindow::control_rows() {
    using W = TriangleWindow;
    // The index argument is ignored, as the combo boxes using this handler are single controls.
    const auto focus_first_input = [](W& w, int) { w.set_focus("Text1"); };
    std::vector<Row> out;
    out.push_back({.control = {.name = "Picture1",
                               .kind = ControlKind::Picture,
                               .left = 120,
                               .top = 60,
                               .width = 5070,
                               .height = 1455,
                               .tab_stop = false,
                               .picture = "triangle.png"}});
    out.push_back({.control = centred(label("titolo_opzioni", -1, 120, 1560, 5070)),
                   .caption = {"Scegliere la combinazione di dati conosciuti",
                               "Die Kombination von bekannten Größen wählen",
                               "Choose the combination of known data"}});
    out.push_back({.control = {.name = "Frame1",
                               .kind = ControlKind::Frame,
                               .left = 120,
                               .top = 1785,
                               .width = 5070,
                               .height = 435,
                               .tab_stop = false}});
    for (int i = 0; i < 5; ++i) {
        // The place is measured inside Frame1: the last button starts at 90 + 4 * 1000 = 4090 and
        // ends at 5050, within the frame's width of 5070.
        out.push_back({.control = {.name = "option1",
                                   .index = i,
                                   .kind = ControlKind::OptionButton,
                                   .container = "Frame1",
                                   .text = std::string(combination_captions[i]),
                                   .left = 90 + i * 1000,
                                   .top = 150,
                                   .width = 960,
                                   .height = 240},
                       .tip = combination_tips[i],
                       .click = [](W& w, int combination) {
                           play_key_sound(w.s_);
                           w.set_focus("Text1");
                           // The button's index is passed on as the combination, so buttons 0 to 4
                           // must stay in the order of the Combination values.
                           w.choose_combination(combination);
                       }});
    }
    out.push_back({.control = centred(label("titolo_dati", -1, 120, 2310, 5070)),
                   .caption = {"Introdurre i dati conosciuti", "Bekannte Größen eingeben",
                               "Key in the known data"}});
    add_inputs(out);
    out.push_back({.control = label("unita_label", -1, 3120, 2580, 1100),
                   .caption = {"Angoli in", "Winkel in", "Angle in"}});
    // Built as a variable first, because label() has no parameter for the font.
    Control unit = label("unita", -1, 3120, 2820, 1100);
    unit.font.bold = true;
    out.push_back({.control = unit});
    // Has a tip but no fixed caption, unlike the two buttons below it.
    out.push_back({.control = {.name = "gradi",
                               .kind = ControlKind::Button,
                               .left = 4260,
                               .top = 2580,
                               .width = 930,
                               .height = 375},
                   .tip = {"Unità degli angoli: gradi o radianti",
                           "Winkeleinheit: Grad oder Bogenmaß", "Angle unit: degrees or radians"},
                   .click = [](W& w, int) { w.toggle_unit(); }});
    out.push_back({.control = {.name = "calcola",
                               .kind = ControlKind::Button,
                               .left = 3120,
                               .top = 3255,
                               .width = 1000,
                               .height = 390},
                   .caption = {"calcola", "&Rechnen", "&compute"},
                   .tip = {"Risolvi il triangolo", "Dreieck berechnen", "Solve the triangle"},
                   .click = [](W& w, int) { w.compute(); }});
    out.push_back(
        {.control = {.name = "chiudi",
                     .kind = ControlKind::Button,
                     .left = 4260,
                     .top = 3255,
                     .width = 930,
                     .height = 390},
         .caption = {"c&hiudi", "&Exit", "&exit"},
         .tip = {"Chiudi la finestra (Esc)", "Fenster schließen (Esc)", "Close the window (Esc)"},
         .click = [](W& w, int) {
             // Must come before the unload, since s_ is reached through the window.
             play_key_sound(w.s_);
             // The window is destroyed here; nothing may touch it afterwards.
             w.s_.desktop.unload(w);
         }});
    add_results(out);
    out.push_back({.control = label("incolla_label", -1, 120, 5565, 1000),
                   .caption = {"Incolla su", "Paste on", "Paste on"}});
    // A click moves the focus back to the first input, so the user can go on typing there. Combo1
    // below does the same.
    out.push_back({.control = {.name = "Combo2",
                               .kind = ControlKind::ComboBox,
                               .left = 1140,
                               .top = 5520,
                               .width = 735,
                               .height = row_height},
                   .tip = {"Incolla gli appunti nel dato 1, 2 o 3",
                           "Zwischenablage in Wert 1, 2 oder 3 einfügen",
                           "Paste the clipboard into value 1, 2 or 3"},
                   .click = focus_first_input});
    out.push_back({.control = label("copia_label", -1, 2715, 5565, 1000),
                   .caption = {"Copia da", "Copy from", "Copy from"}});
    out.push_back(
        {.control = {.name = "Combo1",
                     .kind = ControlKind::ComboBox,
                     .left = 3735,
                     .top = 5520,
                     .width = 735,
                     .height = row_height},
         .tip = {"Copia negli appunti il risultato 1-8",
                 "Ergebnis 1-8 in die Zwischenablage kopieren", "Copy result 1-8 to the clipboard"},
         .click = focus_first_input});
    return out;
}

// The static table is built on the first call and then shared by every triangle window. Rows must
// therefore hold nothing that belongs to one window, which is why the handlers capture nothing and
// take the window as W&.
const ControlTable<TriangleWindow>& TriangleWindow::control_table() {
    static const ControlTable<TriangleWindow> table(
        {"Soluzione triangoli", "Dreieck berechnung", "Triangle computing"}, control_rows());
    return table;
}

}  // namespace vexio::inline triangles
