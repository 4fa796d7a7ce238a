// The equation window's controls: one row each, with its place, captions, tip
// and click.
#include <array>
#include <string>

#include "equations/equation_echo.h"
#include "equations/equation_layout.h"
#include "equations/equation_window.h"

namespace vexio::inline equations {

namespace {

using W = EquationWindow;
using Row = ControlRow<EquationWindow>;

// The window paints its own background in this same grey, so whatever label() builds blends into
// it.
constexpr Rgb light_grey = rgb(0xC0C0C0);
constexpr Rgb blue = rgb(0x0000FF);
constexpr Rgb red = rgb(0xFF0000);
constexpr Rgb white = rgb(0xFFFFFF);

// The name is more than a description: the window's methods find a control by it through ctl(), so
// the box names must match coefficient_boxes in equation_layout.h exactly. The rectangle is in
// twips.
struct Place {
    std::string_view name;
    std::string_view caption;
    int left, top, width, height;
};

// The equation spelled out in blue above the boxes; the powers raised and named
// for a screen reader.
struct EquationPart {
    Place place;
    Wording tip;
};
// The labels abut, each left being the previous left plus width: 1470 + 1080 = 2550 for "cx", then
// 2550 + 225 = 2775 for its power. Widening one part means shifting those after it. The powers sit
// 75 twips higher than the letters.
constexpr EquationPart equation_labels[] = {
    {{"Label1", "0 = a + bx +", 1470, 75, 1080, 225}, {}},
    {{"Label2", "cx", 2550, 75, 225, 225}, {}},
    {{"Label3", "2", 2775, 0, 135, 195}, {"Al quadrato", "Zum Quadrat", "Squared"}},
    {{"Label4", "+ dx", 2910, 75, 360, 225}, {}},
    {{"Label5", "3", 3270, 0, 120, 195}, {"Al cubo", "Hoch drei", "Cubed"}},
    {{"Label6", "+ ex", 3390, 75, 360, 225}, {}},
    {{"Label7", "4", 3750, 0, 135, 195}, {"Alla quarta", "Hoch vier", "To the fourth power"}},
};

// The letters before the coefficient boxes, then the boxes.
constexpr Place coefficient_names[] = {
    {"Label8", "a :", 0, 420, 255, 225},     {"Label9", "b :", 1575, 420, 255, 225},
    {"Label20", "c :", 3150, 420, 255, 225}, {"Label21", "d :", 630, 780, 255, 225},
    {"Label22", "e:", 2430, 780, 180, 225},
};

// One coefficient's input box together with the key that pastes into it, kept in one entry so that
// both share an index.
struct Coefficient {
    Place box;
    Wording tip;
    Place paste;
    Wording paste_caption, paste_tip;
};
// The order a to e matters: control_rows() passes the index to paste_into(), which looks up
// coefficient_boxes by it. Index 2 is "incolla_c" here and "Text3" there; swapping two entries on
// one side only would paste into the wrong box.
constexpr Coefficient coefficients[] = {
    {{"Text1", "", 255, 390, 1305, 285},
     {"Coefficiente a (termine noto)", "Koeffizient a (Absolutglied)",
      "Coefficient a (constant term)"},
     {"incolla_a", "incolla a", 3990, 750, 855, 255},
     {"incolla a", "paste a", "paste a"},
     {"Incolla il coefficiente a dagli appunti", "Koeffizient a aus der Zwischenablage einfügen",
      "Paste coefficient a from the clipboard"}},
    {{"Text2", "", 1830, 390, 1305, 285},
     {"Coefficiente b di x", "Koeffizient b von x", "Coefficient b of x"},
     {"incolla_b", "incolla b", 3990, 990, 855, 255},
     {"incolla b", "paste b", "paste b"},
     {"Incolla il coefficiente b dagli appunti", "Koeffizient b aus der Zwischenablage einfügen",
      "Paste coefficient b from the clipboard"}},
    {{"Text3", "", 3405, 390, 1305, 285},
     {"Coefficiente c di x²", "Koeffizient c von x²", "Coefficient c of x²"},
     {"incolla_c", "incolla c", 3990, 1230, 855, 255},
     {"incolla c", "paste c", "paste c"},
     {"Incolla il coefficiente c dagli appunti", "Koeffizient c aus der Zwischenablage einfügen",
      "Paste coefficient c from the clipboard"}},
    {{"Text4", "", 885, 750, 1305, 285},
     {"Coefficiente d di x³", "Koeffizient d von x³", "Coefficient d of x³"},
     {"incolla_d", "incolla d", 3990, 1440, 855, 255},
     {"incolla d", "paste d", "paste d"},
     {"Incolla il coefficiente d dagli appunti", "Koeffizient d aus der Zwischenablage einfügen",
      "Paste coefficient d from the clipboard"}},
    // "incolla e" reads the same in every language.
    {{"Text5", "", 2610, 750, 1305, 285},
     {"Coefficiente e di x⁴", "Koeffizient e von x⁴", "Coefficient e of x⁴"},
     {"incolla_e", "incolla e", 3990, 1680, 855, 255},
     {},
     {"Incolla il coefficiente e dagli appunti", "Koeffizient e aus der Zwischenablage einfügen",
      "Paste coefficient e from the clipboard"}},
};

struct MemoryKey {
    Place place;
    Wording tip;
};
// A key's position is the letter number passed to store_into(), which uses it as the index into
// complex_memory: "B" is entry 1. Reordering the entries would change which memory each key
// writes.
constexpr MemoryKey memory_keys[] = {
    {{"mem_a", "A", 3990, 3510, 375, 255},
     {"Memorizza la radice scelta nella memoria complessa A",
      "Gewählte Lösung im komplexen Speicher A ablegen",
      "Store the chosen root in complex memory A"}},
    {{"mem_b", "B", 4470, 3510, 375, 255},
     {"Memorizza la radice scelta nella memoria complessa B",
      "Gewählte Lösung im komplexen Speicher B ablegen",
      "Store the chosen root in complex memory B"}},
    {{"mem_c", "C", 3990, 3870, 375, 255},
     {"Memorizza la radice scelta nella memoria complessa C",
      "Gewählte Lösung im komplexen Speicher C ablegen",
      "Store the chosen root in complex memory C"}},
    {{"mem_d", "D", 4470, 3870, 375, 255},
     {"Memorizza la radice scelta nella memoria complessa D",
      "Gewählte Lösung im komplexen Speicher D ablegen",
      "Store the chosen root in complex memory D"}},
};

// The root rows x1 to x4: what each row's keys say, by row.
struct RootTips {
    // root is the tip of the field that shows the value, copy_re and copy_im belong to the "r" and
    // "i" keys, and mem to the key that selects the row.
    Wording root, copy_re, copy_im, mem;
};
// Runs parallel to root_rows, row_tops and row_captions: add_root_rows() reads all four with one
// index, so entry i must describe the same root in each. Its loop is bounded by root_rows alone,
// so a longer root_rows needs longer tables here too.
constexpr RootTips root_tips[4] = {
    {{"Radice x1", "Wurzel x1", "Root x1"},
     {"Copia negli appunti la parte reale di x1", "Realteil von x1 in die Zwischenablage kopieren",
      "Copy the real part of x1 to the clipboard"},
     {"Copia negli appunti la parte immaginaria di x1",
      "Imaginärteil von x1 in die Zwischenablage kopieren",
      "Copy the imaginary part of x1 to the clipboard"},
     {"Scegli x1 per le memorie A-D", "x1 für die Speicher A-D wählen",
      "Choose x1 for the memories A-D"}},
    {{"Radice x2", "Wurzel x2", "Root x2"},
     {"Copia negli appunti la parte reale di x2", "Realteil von x2 in die Zwischenablage kopieren",
      "Copy the real part of x2 to the clipboard"},
     {"Copia negli appunti la parte immaginaria di x2",
      "Imaginärteil von x2 in die Zwischenablage kopieren",
      "Copy the imaginary part of x2 to the clipboard"},
     {"Scegli x2 per le memorie A-D", "x2 für die Speicher A-D wählen",
      "Choose x2 for the memories A-D"}},
    {{"Radice x3", "Wurzel x3", "Root x3"},
     {"Copia negli appunti la parte reale di x3", "Realteil von x3 in die Zwischenablage kopieren",
      "Copy the real part of x3 to the clipboard"},
     {"Copia negli appunti la parte immaginaria di x3",
      "Imaginärteil von x3 in die Zwischenablage kopieren",
      "Copy the imaginary part of x3 to the clipboard"},
     {"Scegli x3 per le memorie A-D", "x3 für die Speicher A-D wählen",
      "Choose x3 for the memories A-D"}},
    {{"Radice x4", "Wurzel x4", "Root x4"},
     {"Copia negli appunti la parte reale di x4", "Realteil von x4 in die Zwischenablage kopieren",
      "Copy the real part of x4 to the clipboard"},
     {"Copia negli appunti la parte immaginaria di x4",
      "Imaginärteil von x4 in die Zwischenablage kopieren",
      "Copy the imaginary part of x4 to the clipboard"},
     {"Scegli x4 per le memorie A-D", "x4 für die Speicher A-D wählen",
      "Choose x4 for the memories A-D"}},
};

// Rows are 360 twips apart and their tallest controls 255 high, which leaves a gap of 105 between
// rows.
constexpr int row_tops[4] = {2040, 2400, 2760, 3120};
constexpr std::string_view row_captions[4] = {"x1 =", "x2 =", "x3 =", "x4 ="};

// Builds a caption that the Tab key skips. The strings are copied, so the control does not depend
// on the Place, which is a temporary in several calls.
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

// Sets neither background nor tab_stop, so both keep the defaults of Control. The coefficient
// boxes are built with it as well and change the kind afterwards.
Control button(const Place& p) {
    return {.name = std::string(p.name),
            .kind = ControlKind::Button,
            .text = std::string(p.caption),
            .left = p.left,
            .top = p.top,
            .width = p.width,
            .height = p.height};
}

// Adds one label for each name that equation_echo() can use. The rectangle is a placeholder:
// solve() sets left, top and width from the text, so only the height of 225 lasts. The labels must
// exist beforehand, because solve() looks them up by name.
void add_echo(std::vector<Row>& out) {
    for (std::string_view name : echo_label_names) {
        Control c = label({name, "", 100, 1110, 1000, 225});
        c.fore = red;
        c.font.bold = true;
        c.visible = false;
        out.push_back({.control = std::move(c)});
    }
}

}  // namespace

// Builds the controls as data, without a window: each click receives the window as an argument
// instead of capturing one. That matters because control_table() keeps the result for the rest of
// the program, while windows come and go.
std::vector<ControlRow<EquationWindow>> EquationWindow::control_rows() {
    std::vector<Row> out;
    for (const EquationPart& part : equation_labels) {
        Control c = label(part.place);
        c.fore = blue;
        out.push_back({.control = std::move(c), .tip = part.tip});
    }
    for (const Place& p : coefficient_names)
        out.push_back({.control = label(p)});
    // The boxes start from button() because label() would paint them grey and take them out of the
    // Tab order.
    for (const Coefficient& k : coefficients) {
        Control c = button(k.box);
        c.kind = ControlKind::TextBox;
        out.push_back({.control = std::move(c), .tip = k.tip});
    }
    // A second pass, so that all five boxes stand in the table before the first paste key. The
    // lambda copies i; a reference would dangle, since the click runs after the loop has ended.
    for (int i = 0; i < 5; ++i) {
        const Coefficient& k = coefficients[i];
        out.push_back({.control = button(k.paste),
                       .caption = k.paste_caption,
                       .tip = k.paste_tip,
                       .click = [i](W& w, int) { w.paste_into(i); }});
    }
    // solve() plays the key sound itself, as do the other methods called from clicks here; only
    // "esci" plays it in its own lambda.
    out.push_back({.control = button({"calcola", "calcola", 1200, 1720, 1695, 255}),
                   .caption = {"calcola", "Rechnen", "compute"},
                   .tip = {"Risolvi l'equazione", "Gleichung lösen", "Solve the equation"},
                   .click = [](W& w, int) { w.solve(); }});
    for (int letter = 0; letter < 4; ++letter) {
        out.push_back({.control = button(memory_keys[letter].place),
                       .tip = memory_keys[letter].tip,
                       .click = [letter](W& w, int) { w.store_into(letter); }});
    }
    out.push_back({.control = button({"esci", "esci", 1350, 3720, 1575, 375}),
                   .caption = {"Esci", "Exit", "exit"},
                   .tip = {"Chiudi la finestra", "Fenster schließen", "Close the window"},
                   .click = [](W& w, int) {
                       // Comes before the unload because w.s_ is reached through the window.
                       play_key_sound(w.s_);
                       // The window is destroyed here; nothing may touch it afterwards.
                       w.s_.desktop.unload(w);
                   }});
    // Taller than designed, into the free room above: a line of the desktop's sans-serif
    // (Noto Sans, Cantarell) is higher than the designed face's.
    out.push_back({.control = label({"Label26", "copia", 3360, 1800, 600, 240}),
                   .caption = {"copia", "Copy", "copy"}});
    add_echo(out);
    add_root_rows(out);
    return out;
}

// Adds five controls for each root: name, value, "r", "i" and "Mem". For i = 1, top is 2400: the
// name goes to 2415 and the other four to 2400. The 15 twips align the lower edge of the 225 high
// name more closely with its 255 high neighbours.
void EquationWindow::add_root_rows(std::vector<ControlRow<EquationWindow>>& out) {
    for (std::size_t i = 0; i < root_rows.size(); ++i) {
        const RootRow& row = root_rows[i];
        const RootTips& tips = root_tips[i];
        const int top = row_tops[i];
        const int n = static_cast<int>(i);
        Control name = label({row.label, row_captions[i], 120, top + 15, 420, 225});
        Control text = label({row.text, "", 580, top, 2985, 255});
        text.back = white;
        text.border = true;
        Control copy_re = button({row.copy_re, "r", 3630, top, 255, 255});
        Control copy_im = button({row.copy_im, "i", 3930, top, 255, 255});
        Control mem = button({row.mem, "Mem", 4230, top, 555, 255});
        // Before any computation only the "Mem" and "r" keys of row 1 show.
        name.visible = text.visible = copy_im.visible = false;
        copy_re.visible = mem.visible = i == 0;
        out.push_back({.control = std::move(name)});
        out.push_back({.control = std::move(text), .tip = tips.root});
        // copy_part() takes the row counted from 0, because it indexes the record directly.
        out.push_back({.control = std::move(copy_re), .tip = tips.copy_re, .click = [n](W& w, int) {
                           w.copy_part(n, false);
                       }});
        out.push_back({.control = std::move(copy_im), .tip = tips.copy_im, .click = [n](W& w, int) {
                           w.copy_part(n, true);
                       }});
        // choose_row() counts from 1, as 0 in selected_root means that nothing is chosen. For x3,
        // n is 2 and 3 is stored; store_into() then subtracts 1 to read entry 2.
        out.push_back({.control = std::move(mem),
                       .caption = {"Mem", "Sto", "Sto"},
                       .tip = tips.mem,
                       .click = [n](W& w, int) { w.choose_row(n + 1); }});
    }
}

// The table is built on the first call and shared by every later window, so control_rows() is not
// run again for it. The reference stays valid until the program ends.
const ControlTable<EquationWindow>& EquationWindow::control_table() {
    static const ControlTable<EquationWindow> table({"Equazioni", "Gleichungen", "Equations"},
                                                    control_rows());
    return table;
}

}  // namespace vexio::inline equations
