// The equation window's controls as data.
#include "equations/equation_layout.h"

#include <string>

#include "equations/equation_echo.h"
#include "session/preferences.h"

namespace vexio::inline equations {

namespace {

constexpr Rgb light_grey = rgb(0xC0C0C0);
constexpr Rgb blue = rgb(0x0000FF);
constexpr Rgb red = rgb(0xFF0000);
constexpr Rgb white = rgb(0xFFFFFF);

struct Place {
    std::string_view name;
    std::string_view caption;
    int left, top, width, height;
};

// The equation spelled out in blue above the boxes; the powers raised.
constexpr Place equation_labels[] = {
    {"Label1", "0 = a + bx +", 1470, 75, 1080, 225},
    {"Label2", "cx", 2550, 75, 225, 225},
    {"Label3", "2", 2775, 0, 135, 195},
    {"Label4", "+ dx", 2910, 75, 360, 225},
    {"Label5", "3", 3270, 0, 120, 195},
    {"Label6", "+ ex", 3390, 75, 360, 225},
    {"Label7", "4", 3750, 0, 135, 195},
};

// The letters before the coefficient boxes, then the boxes.
constexpr Place coefficient_names[] = {
    {"Label8", "a :", 0, 420, 255, 225},     {"Label9", "b :", 1575, 420, 255, 225},
    {"Label20", "c :", 3150, 420, 255, 225}, {"Label21", "d :", 630, 780, 255, 225},
    {"Label22", "e:", 2430, 780, 180, 225},
};
// Same order as coefficient_boxes, a to e. The boxes for d and e stand in a second line, 360 twips
// below the first.
constexpr Place boxes[] = {
    {"Text1", "", 255, 390, 1305, 285},  {"Text2", "", 1830, 390, 1305, 285},
    {"Text3", "", 3405, 390, 1305, 285}, {"Text4", "", 885, 750, 1305, 285},
    {"Text5", "", 2610, 750, 1305, 285},
};

// These keys differ only in name, caption and rectangle, so one loop adds them all. The keys of
// the root rows are built apart, because their place and visibility depend on the row.
constexpr Place key_places[] = {
    {"incolla_a", "incolla a", 3990, 750, 855, 255},
    {"incolla_b", "incolla b", 3990, 990, 855, 255},
    {"incolla_c", "incolla c", 3990, 1230, 855, 255},
    {"incolla_d", "incolla d", 3990, 1440, 855, 255},
    {"incolla_e", "incolla e", 3990, 1680, 855, 255},
    {"calcola", "calcola", 1200, 1720, 1695, 255},
    {"mem_a", "A", 3990, 3510, 375, 255},
    {"mem_b", "B", 4470, 3510, 375, 255},
    {"mem_c", "C", 3990, 3870, 375, 255},
    {"mem_d", "D", 4470, 3870, 375, 255},
    {"esci", "esci", 1350, 3720, 1575, 375},
};

// Indexed like root_rows. A row's 255 high controls starting at 2040 end at 2295, clear of the
// next row at 2400.
constexpr int row_tops[4] = {2040, 2400, 2760, 3120};
constexpr std::string_view row_captions[4] = {"x1 =", "x2 =", "x3 =", "x4 ="};

// Name and caption become owned strings here, so a caller may pass a temporary Place, as
// add_root_rows() does.
Control label(const Place& p) {
    return {.name = std::string(p.name),
            .text = std::string(p.caption),
            .left = p.left,
            .top = p.top,
            .width = p.width,
            .height = p.height,
            .back = light_grey,
            .tab_stop = false};
}

// Leaves colour and Tab stop at the defaults of Control, which is why the coefficient boxes start
// from it too.
Control button(const Place& p) {
    return {.name = std::string(p.name),
            .kind = ControlKind::Button,
            .text = std::string(p.caption),
            .left = p.left,
            .top = p.top,
            .width = p.width,
            .height = p.height};
}

// Puts all the echo labels hidden at one placeholder spot. equation_echo() supplies text, left and
// top for the labels an equation needs; the others have to stay hidden, or they would lie on top
// of each other.
void add_echo(Form& f) {
    for (std::string_view name : echo_label_names) {
        Control c = label({name, "", 100, 1110, 1000, 225});
        c.fore = red;
        c.font.bold = true;
        c.visible = false;
        f.add(std::move(c));
    }
}

// Root i takes its names from root_rows, its top from row_tops and its caption from row_captions,
// so the three must agree in order and length. For i = 2, the value field is "sol3" at 2760 and
// its name "terzo" at 2775.
void add_root_rows(Form& f) {
    for (std::size_t i = 0; i < root_rows.size(); ++i) {
        const RootRow& row = root_rows[i];
        const int top = row_tops[i];
        Control name = label({row.label, row_captions[i], 120, top + 15, 420, 225});
        Control text = label({row.text, "", 580, top, 2985, 255});
        text.back = white;
        text.border = true;
        Control copy_re = button({row.copy_re, "r", 3630, top, 255, 255});
        Control copy_im = button({row.copy_im, "i", 3930, top, 255, 255});
        Control mem = button({row.mem, "Mem", 4230, top, 555, 255});
        // Before any computation only the "Mem" and "r" keys of row 1 show.
        name.visible = text.visible = copy_im.visible = false;
        // The comparison is evaluated first and its result goes to both flags: true for row 1,
        // false for the rest.
        copy_re.visible = mem.visible = i == 0;
        // The list holds pointers because the elements of an initializer list are const: a list of
        // Control values could only be copied, not moved. The five locals are moved from
        // afterwards and must not be read again.
        for (Control* c : {&name, &text, &copy_re, &copy_im, &mem})
            f.add(std::move(*c));
    }
}

}  // namespace

void add_equation_controls(Form& f) {
    for (const Place& p : equation_labels) {
        Control c = label(p);
        c.fore = blue;
        f.add(std::move(c));
    }
    for (const Place& p : coefficient_names)
        f.add(label(p));
    for (const Place& p : boxes) {
        Control c = button(p);
        // The kind is the only thing that separates a box from a key here; its empty caption
        // becomes the initial text.
        c.kind = ControlKind::TextBox;
        f.add(std::move(c));
    }
    for (const Place& p : key_places)
        f.add(button(p));
    // Taller than designed, into the free room above: a line of the desktop's sans-serif
    // (Noto Sans, Cantarell) is higher than the designed face's.
    f.add(label({"Label26", "copia", 3360, 1800, 600, 240}));
    add_echo(f);
    add_root_rows(f);
}

void add_equation_menus(Form& f) {
    // The assignment replaces the whole menu list, so menus added to the form earlier would be
    // lost. "sempre" is also the name that activate() passes to show_companion_marks().
    f.menus() = {
        {.name = "piano",
         .caption = "In &primo piano",
         .items = {{.name = "sempre", .caption = "&Sempre in primo piano"}}},
        {.name = "ingombro", .caption = "&Ingombro"},
        sound_menu(),
    };
}

}  // namespace vexio::inline equations
