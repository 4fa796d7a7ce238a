// The complex window's controls: one row each, with its place, captions, tip
// and click.
#include <array>
#include <string>

#include "complex/complex_functions.h"
#include "complex/complex_layout.h"
#include "complex/complex_window.h"

namespace vexio::inline complex {

namespace {

using W = ComplexWindow;
using Row = ControlRow<ComplexWindow>;
using Click = std::function<void(W&, int)>;

// The stack display uses these: white row numbers on the dark frame, and light fields for the
// values.
constexpr Rgb dark_grey = rgb(0x404040);
constexpr Rgb light_grey = rgb(0xC0C0C0);
constexpr Rgb white = rgb(0xFFFFFF);

// Filled by position, so the order of the four numbers matters: {240, 240, 580, 255} is left 240,
// top 240, width 580, height 255.
struct Place {
    int left, top, width, height;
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

// Indexed by function key number, in the order function_caption and function_value use. A row
// moved here alone would give a key the tip of another. Keys 16 to 23 have their own tips although
// they borrow the places of other keys.
constexpr std::array<Wording, function_key_count> function_tips{{
    {"Seno", "Sinus", "Sine"},
    {"Coseno", "Kosinus", "Cosine"},
    {"Tangente", "Tangens", "Tangent"},
    {"Cotangente", "Kotangens", "Cotangent"},
    {"Arcoseno", "Arkussinus", "Arc sine"},
    {"Arcocoseno", "Arkuskosinus", "Arc cosine"},
    {"Arcotangente", "Arkustangens", "Arc tangent"},
    {"Arcocotangente", "Arkuskotangens", "Arc cotangent"},
    {"Seno iperbolico", "Sinus hyperbolicus", "Hyperbolic sine"},
    {"Coseno iperbolico", "Kosinus hyperbolicus", "Hyperbolic cosine"},
    {"Tangente iperbolica", "Tangens hyperbolicus", "Hyperbolic tangent"},
    {"Cotangente iperbolica", "Kotangens hyperbolicus", "Hyperbolic cotangent"},
    {"Arcoseno iperbolico", "Areasinus hyperbolicus", "Inverse hyperbolic sine"},
    {"Arcocoseno iperbolico", "Areakosinus hyperbolicus", "Inverse hyperbolic cosine"},
    {"Arcotangente iperbolica", "Areatangens hyperbolicus", "Inverse hyperbolic tangent"},
    {"Arcocotangente iperbolica", "Areakotangens hyperbolicus", "Inverse hyperbolic cotangent"},
    {"Secante", "Sekans", "Secant"},
    {"Cosecante", "Kosekans", "Cosecant"},
    {"Arcosecante", "Arkussekans", "Arc secant"},
    {"Arcocosecante", "Arkuskosekans", "Arc cosecant"},
    {"Secante iperbolica", "Sekans hyperbolicus", "Hyperbolic secant"},
    {"Cosecante iperbolica", "Kosekans hyperbolicus", "Hyperbolic cosecant"},
    {"Arcosecante iperbolica", "Areasekans hyperbolicus", "Inverse hyperbolic secant"},
    {"Arcocosecante iperbolica", "Areakosekans hyperbolicus", "Inverse hyperbolic cosecant"},
}};

// Stack rows from row 0 (bottom) to row 7 (top).
constexpr int row_tops[8] = {2880, 2400, 2040, 1680, 1320, 960, 600, 240};

// The stack's row numbers are bare digits: their tips say which level the row is.
constexpr Wording level_tips[8] = {
    {"Livello 0", "Ebene 0", "Level 0"}, {"Livello 1", "Ebene 1", "Level 1"},
    {"Livello 2", "Ebene 2", "Level 2"}, {"Livello 3", "Ebene 3", "Level 3"},
    {"Livello 4", "Ebene 4", "Level 4"}, {"Livello 5", "Ebene 5", "Level 5"},
    {"Livello 6", "Ebene 6", "Level 6"}, {"Livello 7", "Ebene 7", "Level 7"},
};

// The wordings run Italian, German, English, as in the tips. The four paste keys share this one
// and the four copy keys the next; the captions table in complex_captions.cpp repeats the same
// words by control name.
constexpr Wording paste_caption{"incolla", "paste", "paste"};
constexpr Wording copy_caption{"copia", "copy", "copy"};

// A key of Frame3.
Control frame_key(std::string name, std::string caption, Place p) {
    // Only the name, the first caption and the place differ between these keys. The index is left
    // alone, so a key that belongs to a numbered group must set it afterwards, as the function
    // keys do.
    return {.name = std::move(name),
            .kind = ControlKind::Button,
            .container = "Frame3",
            .text = std::move(caption),
            .left = p.left,
            .top = p.top,
            .width = p.width,
            .height = p.height};
}

// Appends the frame first and then three labels for each of the eight levels: the row number, the
// x field and the y field.
void add_stack_display(std::vector<Row>& out) {
    out.push_back({.control = {.name = "Frame2",
                               .kind = ControlKind::Frame,
                               .left = 0,
                               .top = 0,
                               .width = 4935,
                               .height = 3375,
                               .back = dark_grey}});
    // k is the stack level, not the position from the top: level 0 takes top 2880 at the bottom of
    // the frame and level 7 takes top 240.
    for (int k = 0; k < 8; ++k) {
        // The name carries the level and the suffix the part, so level 3 gives stac3x and stac3y.
        // Code that fills the fields by name depends on this pattern.
        const std::string row = "stac" + std::to_string(k);
        // The row numbers share one name and are told apart by index, unlike the value fields,
        // whose names already differ.
        out.push_back({.control = {.name = "riga",
                                   .index = k,
                                   .kind = ControlKind::Label,
                                   .container = "Frame2",
                                   .text = std::to_string(k),
                                   .left = 480,
                                   .top = row_tops[k],
                                   .width = 200,
                                   .height = 255,
                                   .back = dark_grey,
                                   .fore = white},
                       .tip = level_tips[k]});
        // Their tips follow the entry form (name_stack_values).
        for (auto [suffix, left] : {std::pair{"x", 720}, std::pair{"y", 2520}}) {
            // The x field runs from 720 to 2415 and the y field from 2520 to 4215, which leaves
            // 105 between them. They start without text and are right-aligned so that the ends of
            // the numbers line up.
            out.push_back({.control = {.name = row + suffix,
                                       .kind = ControlKind::Label,
                                       .container = "Frame2",
                                       .left = left,
                                       .top = row_tops[k],
                                       .width = 1695,
                                       .height = 255,
                                       .back = light_grey,
                                       .alignment = Alignment::Right}});
        }
    }
}

// The form buttons choose the polar or the rectangular entry.
void add_entry(std::vector<Row>& out, Click polar, Click rectangular) {
    // A frame of its own holds the two form buttons, apart from the other controls of Frame3. Its
    // row comes before theirs, as with the other containers.
    out.push_back({.control = {.name = "Frame1",
                               .kind = ControlKind::Frame,
                               .container = "Frame3",
                               .left = 240,
                               .top = 780,
                               .width = 285,
                               .height = 780}});
    // Polar is the form marked at the start; Option2 leaves checked unset. A different starting
    // form needs this flag changed together with whatever entry state the window begins with.
    out.push_back({.control = {.name = "Option1",
                               .kind = ControlKind::OptionButton,
                               .container = "Frame1",
                               .left = 15,
                               .top = 105,
                               .width = 255,
                               .height = 255,
                               .checked = true},
                   .tip = {"Immetti X come modulo e angolo (forma polare)",
                           "X als Betrag und Winkel eingeben (Polarform)",
                           "Enter X as modulus and angle (polar form)"},
                   .click = std::move(polar)});
    // The second button ends at 480 + 255 = 735, inside the frame's height of 780, and starts 120
    // below the end of the first one.
    out.push_back(
        {.control = {.name = "Option2",
                     .kind = ControlKind::OptionButton,
                     .container = "Frame1",
                     .left = 15,
                     .top = 480,
                     .width = 255,
                     .height = 255},
         .tip = {"Immetti X come parte reale e immaginaria",
                 "X als Real- und Imaginärteil eingeben", "Enter X as real and imaginary part"},
         .click = std::move(rectangular)});
    // One record describes an entry value twice: the name of its text box and the name of the
    // label that goes with it. Place and width are given once, so the two cannot drift apart.
    struct Box {
        const char* box;
        const char* label;
        int left, top, width;
        Wording tip;
    };
    // The modulus and angle share the line at 885, the real and imaginary parts the line at 1260.
    // Each line leaves a gap before 2700 for the sign placed there below: the modulus box ends at
    // 600 + 1695 = 2295 and the angle box starts at 2700.
    for (const Box& b : {
             Box{"vettore", "vet", 600, 885, 1695, {"Modulo di X", "Betrag von X", "Modulus of X"}},
             Box{"angolo",
                 "ang",
                 2700,
                 885,
                 735,
                 {"Angolo di X in gradi", "Winkel von X in Grad", "Angle of X in degrees"}},
             Box{"reale",
                 "ics",
                 600,
                 1260,
                 1680,
                 {"Parte reale di X", "Realteil von X", "Real part of X"}},
             Box{"immaginario",
                 "ips",
                 2700,
                 1260,
                 1695,
                 {"Parte immaginaria di X", "Imaginärteil von X", "Imaginary part of X"}},
         }) {
        // The box is the editable half of the pair and the one that carries the tip.
        out.push_back({.control = {.name = b.box,
                                   .kind = ControlKind::TextBox,
                                   .container = "Frame3",
                                   .left = b.left,
                                   .top = b.top,
                                   .width = b.width,
                                   .height = 285,
                                   .alignment = Alignment::Right,
                                   .border = true},
                       .tip = b.tip});
        // The label covers exactly the rectangle of its box, with the same height, border and
        // alignment, so one can stand in for the other without anything moving. Changing the look
        // of one without the other would make the value jump.
        out.push_back({.control = {.name = b.label,
                                   .kind = ControlKind::Label,
                                   .container = "Frame3",
                                   .left = b.left,
                                   .top = b.top,
                                   .width = b.width,
                                   .height = 285,
                                   .alignment = Alignment::Right,
                                   .border = true}});
    }
    // Stands between modulus and angle, from 2355 to 2685, just short of the angle box at 2700.
    out.push_back({.control = {.name = "Label1",
                               .kind = ControlKind::Label,
                               .container = "Frame3",
                               .text = "/_\xC3\x98",
                               .left = 2355,
                               .top = 885,
                               .width = 330,
                               .height = 255}});
    // Joins the two rectangular parts: it begins at 2385, after the real part ends at 2280, and
    // ends at 2685, before the imaginary part.
    out.push_back({.control = {.name = "Label2",
                               .kind = ControlKind::Label,
                               .container = "Frame3",
                               .text = "+  i",
                               .left = 2385,
                               .top = 1260,
                               .width = 300,
                               .height = 255}});
    // Names the piccolo key beside it: the label ends at 3900 + 660 = 4560, where that key begins.
    // Its text holds both words at once and the row has no wordings per language.
    out.push_back({.control = {.name = "Label3",
                               .kind = ControlKind::Label,
                               .container = "Frame3",
                               .text = "Piccolo small ",
                               .left = 3900,
                               .top = 160,
                               .width = 660,
                               .height = 420}});
}

}  // namespace

// Builds the full list afresh on each call; control_table keeps the one copy made for it. Each
// frame is appended before the controls that name it as container, and new rows should keep to
// that. A click gets the window as an argument and captures none, so the same rows can serve more
// than one window. Being written inside a member function, the clicks can also reach the window's
// private members.
std::vector<ControlRow<ComplexWindow>> ComplexWindow::control_rows() {
    // Makes the click for an operation key. The operation is captured by value because the click
    // outlives this call; operation(Operation::Add), for example, gives a click that calls
    // operation_key with Add on the window it receives.
    const auto operation = [](Operation op) -> Click {
        return [op](W& w, int) { w.operation_key(op); };
    };
    std::vector<Row> out;
    add_stack_display(out);
    // Has the same width as the stack's frame and starts at keys_top, so the two stack vertically.
    // The keys below are placed within this frame, which means that moving it needs no change to
    // their rows.
    out.push_back({.control = {.name = "Frame3",
                               .kind = ControlKind::Frame,
                               .left = 0,
                               .top = complex_layout::keys_top,
                               .width = 4935,
                               .height = 3300}});
    // Both clicks have the same type, so exchanging them would still compile and tie each button
    // to the wrong form: polar comes first, rectangular second. They are handed in because
    // add_entry is a free function without the window's private access.
    add_entry(
        out, [](W& w, int) { w.entry_form_key(EntryForm::Polar); },
        [](W& w, int) { w.entry_form_key(EntryForm::Rectangular); });

    // Keys of Frame3, in the order of its rows.
    out.push_back({.control = frame_key("mem", "Mem", {240, 240, 580, 255}),
                   .tip = {"Memorizza: poi le lettere A-D salvano X",
                           "Speichern: danach speichern die Buchstaben A-D X",
                           "Store: the letters A-D then store X"},
                   .click = [](W& w, int) {
                       // This click only chooses the mode and goes back to the entry; X is not
                       // stored until a letter key follows. The sound is played here because the
                       // steps are spelled out in the click and not gathered in one method of the
                       // window.
                       play_key_sound(w.s_);
                       w.r_.memory_mode = MemoryMode::StoreMode;
                       w.return_to_entry();
                   }});
    out.push_back({.control = frame_key("ric", "Ric", {960, 240, 580, 255}),
                   .caption = {"Ric", "Rcl", "Rcl"},
                   .tip = {"Richiama: poi le lettere A-D riportano una memoria in X",
                           "Zurückholen: danach holen die Buchstaben A-D einen Speicher nach X",
                           "Recall: the letters A-D then bring a memory into X"},
                   .click = [](W& w, int) {
                       // The counterpart of Mem: it sets the same field, so pressing Ric after Mem
                       // replaces the pending mode and the next letter recalls.
                       play_key_sound(w.s_);
                       w.r_.memory_mode = MemoryMode::RecallMode;
                       w.return_to_entry();
                   }});
    // The position in this array is the memory number passed to memory_letter: 0 for A up to 3 for
    // D. The keys are 255 wide and 270 apart, so A ends at 1890 and B starts at 1905.
    const struct {
        const char* name;
        const char* caption;
        int left;
        Wording tip;
    } letters[4] = {
        {"mem_a",
         "A",
         1635,
         {"Memoria complessa A: salva o richiama, dopo Mem o Ric",
          "Komplexer Speicher A: speichern oder zurückholen, nach Mem oder Ric",
          "Complex memory A: store or recall, after Mem or Ric"}},
        {"mem_b",
         "B",
         1905,
         {"Memoria complessa B: salva o richiama, dopo Mem o Ric",
          "Komplexer Speicher B: speichern oder zurückholen, nach Mem oder Ric",
          "Complex memory B: store or recall, after Mem or Ric"}},
        {"mem_c",
         "C",
         2175,
         {"Memoria complessa C: salva o richiama, dopo Mem o Ric",
          "Komplexer Speicher C: speichern oder zurückholen, nach Mem oder Ric",
          "Complex memory C: store or recall, after Mem or Ric"}},
        {"mem_d",
         "D",
         2445,
         {"Memoria complessa D: salva o richiama, dopo Mem o Ric",
          "Komplexer Speicher D: speichern oder zurückholen, nach Mem oder Ric",
          "Complex memory D: store or recall, after Mem or Ric"}},
    };
    // The number is captured by value. A reference to the loop variable would dangle once the loop
    // is over, long before a key is pressed.
    for (int letter = 0; letter < 4; ++letter) {
        out.push_back({.control = frame_key(letters[letter].name, letters[letter].caption,
                                            {letters[letter].left, 240, 255, 255}),
                       .tip = letters[letter].tip,
                       .click = [letter](W& w, int) { w.memory_letter(letter); }});
    }
    // This click passes straight on to the window, which owns the change of layout; the row itself
    // fixes only the key's place in the full layout.
    out.push_back({.control = frame_key("piccolo", "&q", {4560, 240, 255, 255}),
                   .tip = {"Nascondi o mostra la pila", "Stapelanzeige aus- oder einblenden",
                           "Hide or show the stack"},
                   .click = [](W& w, int) { w.small_layout_key(); }});

    // The copy and paste keys of the four entry values, 1 modulus, 2 angle, 3 real, 4 imaginary.
    const auto copy = [](int which, Place p, Wording tip) {
        // The same number makes the name and the argument, so copy(2, ...) yields copia2, which
        // calls copy_key(2). The name is also used by the captions table, so a change of the
        // pattern has to be made in both places.
        return Row{.control = frame_key("copia" + std::to_string(which), "copia", p),
                   .caption = copy_caption,
                   .tip = tip,
                   .click = [which](W& w, int) { w.copy_key(which); }};
    };
    const auto paste = [](int which, Place p, Wording tip) {
        // Follows the same numbering as the copy keys: incolla3 calls paste_key(3) and deals with
        // the real part, just as copia3 does.
        return Row{.control = frame_key("incolla" + std::to_string(which), "incolla", p),
                   .caption = paste_caption,
                   .tip = tip,
                   .click = [which](W& w, int) { w.paste_key(which); }};
    };
    // The rows follow the position on the window, not the value numbers, which is why the angle's
    // key, number 2, comes first. It sits at top 360, above the angle's paste key at 600.
    out.push_back(copy(2, {2760, 360, 580, 240},
                       {"Copia l'angolo negli appunti", "Winkel in die Zwischenablage kopieren",
                        "Copy the angle to the clipboard"}));
    out.push_back(
        paste(1, {600, 600, 580, 255},
              {"Incolla il modulo dagli appunti", "Betrag aus der Zwischenablage einfügen",
               "Paste the modulus from the clipboard"}));
    out.push_back(copy(1, {1560, 600, 580, 255},
                       {"Copia il modulo negli appunti", "Betrag in die Zwischenablage kopieren",
                        "Copy the modulus to the clipboard"}));
    out.push_back(paste(2, {2760, 600, 580, 255},
                        {"Incolla l'angolo dagli appunti", "Winkel aus der Zwischenablage einfügen",
                         "Paste the angle from the clipboard"}));
    // Lies to the right of the angle box, which ends at 2700 + 735 = 3435, and ends at 760 + 375 =
    // 1135, above the line of the rectangular parts at 1260.
    out.push_back({.control = frame_key("display", "can.display", {3700, 760, 1160, 375}),
                   .tip = {"Cancella i campi di immissione", "Eingabefelder löschen",
                           "Clear the entry boxes"},
                   .click = [](W& w, int) { w.clear_display_key(); }});
    // From here on the keys at top 1680 lie under the entry boxes: real part on the left, altro in
    // the middle, imaginary part on the right.
    out.push_back(
        paste(3, {640, 1680, 580, 255},
              {"Incolla la parte reale dagli appunti", "Realteil aus der Zwischenablage einfügen",
               "Paste the real part from the clipboard"}));
    out.push_back(
        copy(3, {1440, 1680, 580, 255},
             {"Copia la parte reale negli appunti", "Realteil in die Zwischenablage kopieren",
              "Copy the real part to the clipboard"}));
    // Takes the space between the real part's copy key, which ends at 2020, and the imaginary
    // part's paste key, which starts at 2860. It concerns the function keys added at the end,
    // eight of which start hidden.
    out.push_back(
        {.control = frame_key("altro", "altro", {2280, 1680, 540, 255}),
         .caption = {"altro", "mehr", "more"},
         .tip = {"Mostra l'altra serie di tasti funzione", "Die anderen Funktionstasten zeigen",
                 "Show the other set of function keys"},
         .click = [](W& w, int) { w.alternate_keys_key(); }});
    out.push_back(paste(4, {2860, 1680, 580, 255},
                        {"Incolla la parte immaginaria dagli appunti",
                         "Imaginärteil aus der Zwischenablage einfügen",
                         "Paste the imaginary part from the clipboard"}));
    out.push_back(copy(
        4, {3660, 1680, 580, 255},
        {"Copia la parte immaginaria negli appunti", "Imaginärteil in die Zwischenablage kopieren",
         "Copy the imaginary part to the clipboard"}));

    // The four arithmetic keys are 345 wide and 360 apart, at 120, 480, 840 and 1200. In the tips
    // Y is the left operand, which matters for the difference, the quotient and the power, while
    // run_operation takes x before y.
    out.push_back({.control = frame_key("somma", "+", {120, 2040, 345, 255}),
                   .tip = {"Somma: Y + X", "Addition: Y + X", "Add: Y + X"},
                   .click = operation(Operation::Add)});
    out.push_back({.control = frame_key("differenza", "-", {480, 2040, 345, 255}),
                   .tip = {"Sottrazione: Y − X", "Subtraktion: Y − X", "Subtract: Y − X"},
                   .click = operation(Operation::Subtract)});
    out.push_back({.control = frame_key("divisione", "/", {840, 2040, 345, 255}),
                   .tip = {"Divisione: Y ÷ X", "Division: Y ÷ X", "Divide: Y ÷ X"},
                   .click = operation(Operation::Divide)});
    out.push_back({.control = frame_key("moltiplicazione", "x", {1200, 2040, 345, 255}),
                   .tip = {"Moltiplicazione: Y × X", "Multiplikation: Y × X", "Multiply: Y × X"},
                   .click = operation(Operation::Multiply)});
    // Works on X alone, unlike the four keys before it. The key is wider, 465, and starts at 1560,
    // a left edge that x_y and giu share in the rows below.
    out.push_back({.control = frame_key("inverso", "1/x", {1560, 2040, 465, 255}),
                   .tip = {"Reciproco: 1/X", "Kehrwert: 1/X", "Reciprocal: 1/X"},
                   .click = operation(Operation::Reciprocal)});
    // Goes to its own method and not through operation, since it brings back a kept value and
    // there is no Operation for it.
    out.push_back({.control = frame_key("ultimo", "ult", {4300, 2040, 580, 375}),
                   .caption = {"ult", "Letzt", "Last"},
                   .tip = {"Ultimo x: richiama X com'era prima dell'ultima operazione",
                           "Letztes x: X wie vor der letzten Operation zurückholen",
                           "Last x: bring back X as it was before the last operation"},
                   .click = [](W& w, int) { w.last_x_key(); }});
    // This row and the next use four columns 480 apart, at 120, 600, 1080 and 1560, with keys 465
    // wide and thus a gap of 15.
    out.push_back({.control = frame_key("quadrato", "x^2", {120, 2340, 465, 255}),
                   .tip = {"Quadrato di X", "Quadrat von X", "Square of X"},
                   .click = operation(Operation::Square)});
    out.push_back({.control = frame_key("radice", "/\xC2\xAFx", {600, 2340, 465, 255}),
                   .tip = {"Radice quadrata", "Quadratwurzel", "Square root"},
                   .click = operation(Operation::SquareRoot)});
    // The only key in this row that computes from both operands: Y is the base and X the exponent.
    out.push_back({.control = frame_key("potenza", "y^x", {1080, 2340, 465, 255}),
                   .tip = {"Potenza: Y elevato a X", "Potenz: Y hoch X", "Power: Y to the power X"},
                   .click = operation(Operation::Power)});
    // The caption stands for an exchange, not a difference: the click calls swap_key, whereas
    // subtraction belongs to the key named differenza.
    out.push_back({.control = frame_key("x_y", "x-y", {1560, 2340, 465, 255}),
                   .tip = {"Scambia X e Y", "X und Y vertauschen", "Exchange X and Y"},
                   .click = [](W& w, int) { w.swap_key(); }});
    // Base 10 here and base e on the next key; the two differ only in the Operation they pass, so
    // the enumerator has to agree with the caption.
    out.push_back(
        {.control = frame_key("log10", "Log", {120, 2640, 465, 255}),
         .tip = {"Logaritmo decimale", "Dekadischer Logarithmus", "Common logarithm (base 10)"},
         .click = operation(Operation::DecimalLog)});
    out.push_back({.control = frame_key("logNat", "Ln", {600, 2640, 465, 255}),
                   .tip = {"Logaritmo naturale", "Natürlicher Logarithmus", "Natural logarithm"},
                   .click = operation(Operation::NaturalLog)});
    out.push_back({.control = frame_key("epot", "e^x", {1080, 2640, 465, 255}),
                   .tip = {"Esponenziale: e elevato a X", "Exponentialfunktion: e hoch X",
                           "Exponential: e to the power X"},
                   .click = operation(Operation::Exponential)});
    // Moves values within the stack without computing anything, so like the exchange it has a
    // method of its own and no Operation.
    out.push_back(
        {.control = frame_key("giu", "giu", {1560, 2640, 465, 255}),
         .tip = {"Ruota la pila verso il basso", "Stapel nach unten rollen", "Roll the stack down"},
         .click = [](W& w, int) { w.roll_down_key(); }});
    // The sound comes first and unload last, so that nothing in the click uses the window after it
    // has been told to close.
    out.push_back({.control = frame_key("esci", "esci", {4350, 2720, 490, 495}),
                   .caption = {"esci", "Off", "Off"},
                   .tip = {"Chiudi la finestra", "Fenster schließen", "Close the window"},
                   .click = [](W& w, int) {
                       play_key_sound(w.s_);
                       w.s_.desktop.unload(w);
                   }});
    // The widest key: it runs from 120 to 1965, under the four columns of operation keys.
    out.push_back({.control = frame_key("entra", "entra", {120, 2960, 1845, 240}),
                   .caption = {"entra", "Enter", "enter"},
                   .tip = {"Invio: copia X in Y e alza la pila",
                           "Eingabe: X nach Y kopieren und den Stapel anheben",
                           "Enter: copy X into Y and lift the stack"},
                   .click = [](W& w, int) { w.enter_key(); }});

    // Adds both sets of function keys at once, 0 to 15 shown and 16 to 23 hidden, so that
    // switching sets needs no controls created later.
    for (int i = 0; i < function_key_count; ++i) {
        // A key of the second set looks up which key it replaces and takes that one's place: i =
        // 17 reads replaced_key[1] and uses the result as index. Each entry of replaced_key must
        // therefore lie between 0 and 15, or the lookup would run past function_places.
        const auto& place =
            function_places[static_cast<std::size_t>(i < 16 ? i : replaced_key[i - 16])];
        Control c =
            frame_key("Command1", std::string(function_caption(i)), {place[0], place[1], 540, 255});
        // All these keys bear the name Command1, so the index is what tells them apart and what
        // reaches the click.
        c.index = i;
        // The first set is the one on view at the start, matching a window whose altro key has not
        // been pressed.
        c.visible = i < 16;
        // Nothing is captured: the one click serves all the keys and learns from its index
        // argument which was pressed, whereas the other clicks ignore that argument. The control
        // is moved into the row, so c must not be read after this.
        out.push_back({.control = std::move(c),
                       .tip = function_tips[static_cast<std::size_t>(i)],
                       .click = [](W& w, int index) { w.function_key(index); }});
    }
    return out;
}

// The table is built on the first call and kept until the program ends; later calls return the
// same object. Windows thus share it and can hold on to the reference, but it is constant, so
// whatever changes while a window is in use belongs in the window and not in these rows.
const ControlTable<ComplexWindow>& ComplexWindow::control_table() {
    static const ControlTable<ComplexWindow> table({}, control_rows());
    return table;
}

}  // namespace vexio::inline complex
