/*
 * Places the triangle window's controls and declares its menus. add_triangle_controls works down
 * the window: picture, combination buttons, three input rows, unit and command buttons, eight
 * results, then the paste and copy boxes. The repeated rows come from add_inputs and add_results,
 * which compute positions from the constants below and take control names from the arrays in the
 * header. Labels such as nome_dato get no text here, because TriangleWindow::apply_texts writes it
 * according to language and combination.
 */
#include "triangles/triangle_layout.h"
#include "session/preferences.h"

#include <string>

namespace vexio::inline triangles {

namespace {

// Both pitches must stay above this height or rows overlap: inputs are 375 - 315 = 60 apart,
// results 390 - 315 = 75.
constexpr int row_height = 315;
constexpr int input_top = 2580;
constexpr int input_pitch = 375;
// The third input ends at 2580 + 2 * 375 + 315 = 3645, just above this. The fourth result row ends
// at 3840 + 3 * 390 + 315 = 5325, clear of the combo boxes at 5520.
constexpr int result_top = 3840;
constexpr int result_pitch = 390;

// Where each result sits: column 0 holds the lengths, column 1 the angles and the area.
struct ResultPlace {
    int column;
    int row;
};
// Indexed by result number minus one, in the order of result_names. Index 6, the height, is {0,
// 3}, so it lands at left 120 and top 3840 + 3 * 390 = 5010, under the three sides.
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
// A result group is 1260 + 1215 = 2475 wide, so the first column ends at 2595 and the second at
// 5190, level with the right edge of the picture and the frame.
constexpr std::array<int, 2> column_left{120, 2715};

std::string numbered(int n) {
    // The parentheses select the count and character constructor; braces would make a
    // two-character string out of 1 and '('.
    std::string text(1, '(');
    text += std::to_string(n);
    text += ')';
    return text;
}

// The two labels of a row share their names across rows and are told apart by index, while each
// text box has a name of its own and no index. The offset of 45 centres a label 225 high against a
// box 315 high.
void add_inputs(Form& f) {
    for (int i = 0; i < 3; ++i) {
        const int top = input_top + i * input_pitch;
        f.add({.name = "numero_dato",
               .index = i,
               .text = numbered(i + 1),
               .left = 120,
               .top = top + 45,
               .width = 330,
               .height = 225,
               .tab_stop = false});
        f.add({.name = "nome_dato",
               .index = i,
               .left = 450,
               .top = top + 45,
               .width = 900,
               .height = 225,
               .tab_stop = false});
        // Starts at the wide size; lay_out_combination narrows the box when the chosen combination
        // puts an angle in it.
        f.add({.name = std::string(input_names[i]),
               .kind = ControlKind::TextBox,
               .left = 1380,
               .top = top,
               .width = wide_input_width,
               .height = row_height});
    }
}

void add_results(Form& f) {
    for (int i = 0; i < 8; ++i) {
        const int left = column_left[result_places[i].column];
        const int top = result_top + result_places[i].row * result_pitch;
        f.add({.name = "numero_risultato",
               .index = i,
               .text = numbered(i + 1),
               .left = left,
               .top = top + 45,
               .width = 330,
               .height = 225,
               .tab_stop = false});
        f.add({.name = "nome_risultato",
               .index = i,
               .left = left + 330,
               .top = top + 45,
               .width = 900,
               .height = 225,
               .tab_stop = false});
        f.add({.name = std::string(result_names[i]),
               .left = left + 1260,
               .top = top,
               .width = 1215,
               .height = row_height,
               .back = rgb(0xFFFFFF),
               .alignment = Alignment::Right,
               .border = true,
               .tab_stop = false});
    }
}

}  // namespace

void add_triangle_controls(Form& f) {
    f.add({.name = "Picture1",
           .kind = ControlKind::Picture,
           .left = 120,
           .top = 60,
           .width = 5070,
           .height = 1455,
           .tab_stop = false,
           .picture = "triangle.png"});
    f.add({.name = "titolo_opzioni",
           .left = 120,
           .top = 1560,
           .width = 5070,
           .height = 225,
           .alignment = Alignment::Centre,
           .tab_stop = false});
    f.add({.name = "Frame1",
           .kind = ControlKind::Frame,
           .left = 120,
           .top = 1785,
           .width = 5070,
           .height = 435,
           .tab_stop = false});
    for (int i = 0; i < 5; ++i) {
        // The index is the combination number. Positions count from the frame's corner: the last
        // button runs from 90 + 4 * 1000 = 4090 to 5050, inside the frame's 5070.
        f.add({.name = "option1",
               .index = i,
               .kind = ControlKind::OptionButton,
               .container = "Frame1",
               .text = std::string(combination_captions[i]),
               .left = 90 + i * 1000,
               .top = 150,
               .width = 960,
               .height = 240});
    }
    f.add({.name = "titolo_dati",
           .left = 120,
           .top = 2310,
           .width = 5070,
           .height = 225,
           .alignment = Alignment::Centre,
           .tab_stop = false});
    add_inputs(f);
    f.add({.name = "unita_label",
           .left = 3120,
           .top = 2580,
           .width = 1100,
           .height = 225,
           .tab_stop = false});
    f.add({.name = "unita",
           .left = 3120,
           .top = 2820,
           .width = 1100,
           .height = 225,
           .font = {.bold = true},
           .tab_stop = false});
    f.add({.name = "gradi",
           .kind = ControlKind::Button,
           .left = 4260,
           .top = 2580,
           .width = 930,
           .height = 375});
    f.add({.name = "calcola",
           .kind = ControlKind::Button,
           .left = 3120,
           .top = 3255,
           .width = 1000,
           .height = 390});
    f.add({.name = "chiudi",
           .kind = ControlKind::Button,
           .left = 4260,
           .top = 3255,
           .width = 930,
           .height = 390});
    add_results(f);
    f.add({.name = "incolla_label",
           .left = 120,
           .top = 5565,
           .width = 1000,
           .height = 225,
           .tab_stop = false});
    f.add({.name = "Combo2",
           .kind = ControlKind::ComboBox,
           .left = 1140,
           .top = 5520,
           .width = 735,
           .height = row_height});
    f.add({.name = "copia_label",
           .left = 2715,
           .top = 5565,
           .width = 1000,
           .height = 225,
           .tab_stop = false});
    f.add({.name = "Combo1",
           .kind = ControlKind::ComboBox,
           .left = 3735,
           .top = 5520,
           .width = 735,
           .height = row_height});
}

// Assigns the whole menu list, so menus set earlier are replaced. The captions and the name primo
// are repeated in TriangleWindow::menu_table and must be changed in both places.
void add_triangle_menus(Form& f) {
    f.menus() = {
        {.name = "piano",
         .caption = "In &primo piano",
         .items = {{.name = "primo", .caption = "&Sempre in primo piano"}}},
        {.name = "ingombro", .caption = "&Ingombro"},
        sound_menu(),
    };
}

}  // namespace vexio::inline triangles
