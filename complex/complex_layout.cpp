// The complex window's controls as data: one row per control.
#include "complex/complex_layout.h"

#include <array>
#include <string>

#include "complex/complex_functions.h"
#include "session/preferences.h"

namespace vexio::inline complex {

namespace {

constexpr Rgb dark_grey = rgb(0x404040);
constexpr Rgb light_grey = rgb(0xC0C0C0);
constexpr Rgb white = rgb(0xFFFFFF);

struct KeyRow {
    const char* name;
    const char* caption;
    int left, top, width, height;
};

// Keys of Frame3, in the order of its rows.
constexpr KeyRow keys[] = {
    {"mem", "Mem", 240, 240, 580, 255},
    {"ric", "Ric", 960, 240, 580, 255},
    {"mem_a", "A", 1635, 240, 255, 255},
    {"mem_b", "B", 1905, 240, 255, 255},
    {"mem_c", "C", 2175, 240, 255, 255},
    {"mem_d", "D", 2445, 240, 255, 255},
    {"piccolo", "&q", 4560, 240, 255, 255},
    {"copia2", "copia", 2760, 360, 580, 240},
    {"incolla1", "incolla", 600, 600, 580, 255},
    {"copia1", "copia", 1560, 600, 580, 255},
    {"incolla2", "incolla", 2760, 600, 580, 255},
    {"display", "can.display", 3700, 760, 1160, 375},
    {"incolla3", "incolla", 640, 1680, 580, 255},
    {"copia3", "copia", 1440, 1680, 580, 255},
    {"altro", "altro", 2280, 1680, 540, 255},
    {"incolla4", "incolla", 2860, 1680, 580, 255},
    {"copia4", "copia", 3660, 1680, 580, 255},
    {"somma", "+", 120, 2040, 345, 255},
    {"differenza", "-", 480, 2040, 345, 255},
    {"divisione", "/", 840, 2040, 345, 255},
    {"moltiplicazione", "x", 1200, 2040, 345, 255},
    {"inverso", "1/x", 1560, 2040, 465, 255},
    {"ultimo", "ult", 4300, 2040, 580, 375},
    {"quadrato", "x^2", 120, 2340, 465, 255},
    {"radice", "/\xC2\xAFx", 600, 2340, 465, 255},
    {"potenza", "y^x", 1080, 2340, 465, 255},
    {"x_y", "x-y", 1560, 2340, 465, 255},
    {"log10", "Log", 120, 2640, 465, 255},
    {"logNat", "Ln", 600, 2640, 465, 255},
    {"epot", "e^x", 1080, 2640, 465, 255},
    {"giu", "giu", 1560, 2640, 465, 255},
    {"esci", "esci", 4350, 2720, 490, 495},
    {"entra", "entra", 120, 2960, 1845, 240},
};

// Places of the function keys 0 to 15 (left, top); 16 to 23 take the place
// of the key they replace.
constexpr std::array<std::array<int, 2>, 16> function_places{{
    {2110, 2040},
    {2670, 2040},
    {3220, 2040},
    {3780, 2040},
    {2060, 2340},
    {2610, 2340},
    {3160, 2340},
    {3720, 2340},
    {2040, 2640},
    {2610, 2640},
    {3160, 2640},
    {3720, 2640},
    {2040, 2940},
    {2610, 2940},
    {3160, 2940},
    {3720, 2940},
}};

// Stack rows from row 0 (bottom) to row 7 (top).
constexpr int row_tops[8] = {2880, 2400, 2040, 1680, 1320, 960, 600, 240};

void add_stack_display(Form& f) {
    f.add({.name = "Frame2",
           .kind = ControlKind::Frame,
           .left = 0,
           .top = 0,
           .width = 4935,
           .height = 3375,
           .back = dark_grey});
    for (int k = 0; k < 8; ++k) {
        const std::string row = "stac" + std::to_string(k);
        f.add({.name = "riga",
               .index = k,
               .kind = ControlKind::Label,
               .container = "Frame2",
               .text = std::to_string(k),
               .left = 480,
               .top = row_tops[k],
               .width = 200,
               .height = 255,
               .back = dark_grey,
               .fore = white});
        for (auto [suffix, left] : {std::pair{"x", 720}, std::pair{"y", 2520}}) {
            f.add({.name = row + suffix,
                   .kind = ControlKind::Label,
                   .container = "Frame2",
                   .left = left,
                   .top = row_tops[k],
                   .width = 1695,
                   .height = 255,
                   .back = light_grey,
                   .alignment = Alignment::Right});
        }
    }
}

void add_entry(Form& f) {
    f.add({.name = "Frame1",
           .kind = ControlKind::Frame,
           .container = "Frame3",
           .left = 240,
           .top = 780,
           .width = 285,
           .height = 780});
    f.add({.name = "Option1",
           .kind = ControlKind::OptionButton,
           .container = "Frame1",
           .left = 15,
           .top = 105,
           .width = 255,
           .height = 255,
           .checked = true});
    f.add({.name = "Option2",
           .kind = ControlKind::OptionButton,
           .container = "Frame1",
           .left = 15,
           .top = 480,
           .width = 255,
           .height = 255});
    struct Box {
        const char* box;
        const char* label;
        int left, top, width;
    };
    for (const Box& b :
         {Box{"vettore", "vet", 600, 885, 1695}, Box{"angolo", "ang", 2700, 885, 735},
          Box{"reale", "ics", 600, 1260, 1680}, Box{"immaginario", "ips", 2700, 1260, 1695}}) {
        f.add({.name = b.box,
               .kind = ControlKind::TextBox,
               .container = "Frame3",
               .left = b.left,
               .top = b.top,
               .width = b.width,
               .height = 285,
               .alignment = Alignment::Right,
               .border = true});
        f.add({.name = b.label,
               .kind = ControlKind::Label,
               .container = "Frame3",
               .left = b.left,
               .top = b.top,
               .width = b.width,
               .height = 285,
               .alignment = Alignment::Right,
               .border = true});
    }
    f.add({.name = "Label1",
           .kind = ControlKind::Label,
           .container = "Frame3",
           .text = "/_\xC3\x98",
           .left = 2355,
           .top = 885,
           .width = 330,
           .height = 255});
    f.add({.name = "Label2",
           .kind = ControlKind::Label,
           .container = "Frame3",
           .text = "+  i",
           .left = 2385,
           .top = 1260,
           .width = 300,
           .height = 255});
    f.add({.name = "Label3",
           .kind = ControlKind::Label,
           .container = "Frame3",
           .text = "Piccolo small ",
           .left = 3900,
           .top = 160,
           .width = 660,
           .height = 420});
}

void add_keys(Form& f) {
    for (const KeyRow& k : keys) {
        f.add({.name = k.name,
               .kind = ControlKind::Button,
               .container = "Frame3",
               .text = k.caption,
               .left = k.left,
               .top = k.top,
               .width = k.width,
               .height = k.height});
    }
    for (int i = 0; i < function_key_count; ++i) {
        const int place = i < 16 ? i : replaced_key[i - 16];
        f.add({.name = "Command1",
               .index = i,
               .kind = ControlKind::Button,
               .container = "Frame3",
               .text = std::string(function_caption(i)),
               .left = function_places[static_cast<std::size_t>(place)][0],
               .top = function_places[static_cast<std::size_t>(place)][1],
               .width = 540,
               .height = 255,
               .visible = i < 16});
    }
}

void add_menus(Form& f) {
    f.menus() = {
        {.name = "piano",
         .caption = "&In primo piano",
         .items = {{.name = "primo", .caption = "&Sempre in primo piano"}}},
        {.name = "ingombro", .caption = "In&gombro"},
        sound_menu(),
    };
}

}  // namespace

void build_complex_controls(Form& f) {
    f.caption = "Calcolo con numeri complessi";
    f.width = complex_layout::window_width;
    f.height = complex_layout::full_height;
    add_stack_display(f);
    f.add({.name = "Frame3",
           .kind = ControlKind::Frame,
           .left = 0,
           .top = complex_layout::keys_top,
           .width = 4935,
           .height = 3300});
    add_entry(f);
    add_keys(f);
    add_menus(f);
}

}  // namespace vexio::inline complex
