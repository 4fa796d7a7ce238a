/*
 * Builds the conversion window's controls and menus on a form at fixed positions. Two helpers fill
 * in the fields common to buttons and to caption labels, and one function adds everything from top
 * to bottom: category frame, source unit and input, key rows, target unit and result, then the
 * menus. Controls inside a frame are placed relative to that frame. Keys that form a group share a
 * name and differ by index, so the indices must agree with the constants in the layout header.
 */
#include "conversion/conversion_layout.h"

#include <string>

#include "session/preferences.h"

namespace vexio::inline conversion {

namespace {

using K = ControlKind;

constexpr Rgb green = rgb(0x00FF00);
constexpr Rgb white = rgb(0xFFFFFF);
constexpr Rgb light_yellow = rgb(0xFFFFC0);

struct Place {
    int left, top;
};

// The category buttons in three columns of four rows inside the frame Tipo.
constexpr Place category_places[12] = {
    {120, 120},  {120, 360},  {120, 600},  {120, 840},  {1800, 120}, {1800, 360},
    {1800, 600}, {1800, 840}, {3400, 120}, {3400, 360}, {3400, 600}, {3400, 840},
};
// One width per column, picked by i / 4: button 5 lies in column 1 and ends at 1800 + 1550 = 3350,
// short of the next column at 3400.
constexpr int category_widths[3] = {1600, 1550, 1100};

// The default index of -1 is for a button that stands alone; keys sharing a name, such as
// Command1, pass their own. Designated initializers must keep the order in which Control declares
// its members.
Control button(std::string name, std::string caption, int left, int top, int width, int height,
               int index = -1) {
    return {.name = std::move(name),
            .index = index,
            .kind = K::Button,
            .text = std::move(caption),
            .left = left,
            .top = top,
            .width = width,
            .height = height};
}

// A line of text above an input field, as high as the room above it allows.
Control label(std::string name, std::string caption, int left, int top, int width) {
    // The tab stop is off so that moving by Tab passes over the captions.
    return {.name = std::move(name),
            .kind = K::Label,
            .text = std::move(caption),
            .left = left,
            .top = top,
            .width = width,
            .height = 240,
            .tab_stop = false};
}

// The captions before the unit names reach into the unit labels' left margin: "From:" needs it.
constexpr int caption_width = 370;

}  // namespace

void add_conversion_controls(Form& f) {
    f.add({.name = "Tipo", .kind = K::Frame, .left = 0, .top = 0, .width = 4575, .height = 1215});
    // The index doubles as the category number and fills the places column by column. Button 0
    // alone starts checked, so one category is chosen from the start.
    for (int i = 0; i < 12; ++i) {
        f.add({.name = "Option3",
               .index = i,
               .kind = K::OptionButton,
               .container = "Tipo",
               .left = category_places[i].left,
               .top = category_places[i].top,
               .width = category_widths[i / 4],
               .height = 255,
               .checked = i == 0});
    }
    f.add({.name = "Frame1",
           .kind = K::Frame,
           .text = "Da",
           .left = 0,
           .top = 1200,
           .width = 4575,
           .height = 735});
    f.add({.name = "Mis1",
           .kind = K::ComboBox,
           .container = "Frame1",
           .left = 240,
           .top = 240,
           .width = 4095,
           .height = 315});
    f.add(label("Label1", "Da:", 120, 2040, caption_width));
    // Starts empty, and begins 30 twips before Label1 ends at 120 + 370 = 490.
    Control& from_name = f.add(label("Label3", "", 460, 2040, 4000));
    from_name.fore = green;
    f.add({.name = "num_da",
           .kind = K::Label,
           .left = 480,
           .top = 2280,
           .width = 1935,
           .height = 255,
           .back = white,
           .alignment = Alignment::Right,
           .border = true});
    f.add(button("CancUno", "<---", 40, 2300, 400, 255));
    f.add(button("incolla", "incolla", 2640, 2280, 735, 285));
    f.add(button("chs", "cas", 3840, 2280, 495, 285)).visible = false;
    f.add(button("deci", "dec", 3840, 1980, 495, 255));
    f.add(button("ric", "Ric", 120, 2640, 495, 285));
    const char* letters = "xyztrsuv";
    // Name and caption are taken from the same position of two lists, so both must keep the order
    // x y z t r s u v. Key i sits at 960 + 360 * i, which puts regv at 3480.
    for (int i = 0; i < 8; ++i) {
        f.add(button(std::string(register_keys[i]), std::string(1, letters[i]), 960 + 360 * i, 2640,
                     255, 255));
    }
    // The letters lie exactly over the first six register keys (n = 5 gives 2760, the place of
    // regs), so the two sets must not be visible together; the letters start hidden. Index 11
    // becomes 'A' and 16 becomes 'F'.
    for (int i = first_letter_key; i <= last_letter_key; ++i) {
        const int n = i - first_letter_key;
        f.add(button("Command1", std::string(1, static_cast<char>('A' + n)), 960 + 360 * n, 2640,
                     255, 255, i))
            .visible = false;
    }
    // Closes the register row in the column of digit 9, at 960 + 360 * 9 = 4200.
    f.add(button("Command1", ",", 4200, 2640, 255, 255, point_key)).font.bold = true;
    f.add(button("Sto", "Mem", 120, 3000, 495, 285));
    // Index and caption are the same number, so the Command1 index can stand for the digit itself.
    for (int i = 0; i <= 9; ++i) {
        f.add(button("Command1", std::to_string(i), 960 + 360 * i, 3000, 255, 255, i));
    }
    f.add({.name = "Frame2",
           .kind = K::Frame,
           .text = "A",
           .left = 0,
           .top = 3360,
           .width = 4575,
           .height = 735});
    f.add({.name = "Mis2",
           .kind = K::ComboBox,
           .container = "Frame2",
           .left = 240,
           .top = 240,
           .width = 4095,
           .height = 315});
    f.add(label("Label2", "A:", 120, 4200, caption_width));
    Control& to_name = f.add(label("Label4", "", 460, 4200, 4000));
    to_name.fore = green;
    f.add({.name = "Num_a",
           .kind = K::Label,
           .left = 360,
           .top = 4440,
           .width = 1935,
           .height = 255,
           .back = light_yellow,
           .alignment = Alignment::Right,
           .border = true});
    f.add(button("calcola", "calcola", 2640, 4440, 975, 285));
    f.add(button("copia", "copia", 3720, 4440, 735, 290));
    f.add(button("x_y", "x-y", 360, 4800, 735, 285));
    f.add(button("clx", "Can", 1320, 4800, 615, 285));
    f.add(button("esci", "exit", 3120, 4800, 975, 290));

    f.menus() = {
        {.name = "piano",
         .caption = "In primo &piano",
         .items = {{.name = "primo", .caption = "&Sempre in primo piano"}}},
        {.name = "ingombro", .caption = "&Ingombro"},
        sound_menu(),
    };
}

}  // namespace vexio::inline conversion
