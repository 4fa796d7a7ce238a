// The conversion window's controls: one row each, with its place, captions,
// tip and click.
#include <array>
#include <string>

#include "conversion/conversion_keys.h"
#include "conversion/conversion_layout.h"
#include "conversion/conversion_window.h"

namespace vexio::inline conversion {

namespace {

using K = ControlKind;
using Row = ControlRow<ConversionWindow, ConversionKey>;
using enum ConversionKeyCondition;

// Colours of the two number fields and of the unit names: the input lies on white, the result on
// light yellow, and Label3 and Label4 are written in green.
constexpr Rgb green = rgb(0x00FF00);
constexpr Rgb white = rgb(0xFFFFFF);
constexpr Rgb light_yellow = rgb(0xFFFFC0);

// Position of a category button, counted from the corner of its frame and not of the window, since
// the Option3 rows name Tipo as their container.
struct Place {
    int left, top;
};

// The category buttons in three columns of four rows inside the frame Tipo.
constexpr Place category_places[12] = {
    {120, 120},  {120, 360},  {120, 600},  {120, 840},  {1800, 120}, {1800, 360},
    {1800, 600}, {1800, 840}, {3400, 120}, {3400, 360}, {3400, 600}, {3400, 840},
};
// One width per column, picked with i / 4. Each column ends before the next begins: 120 + 1600 =
// 1720 against 1800, 1800 + 1550 = 3350 against 3400, and 3400 + 1100 = 4500 inside the frame's
// 4575. A longer caption has only these small gaps to grow into.
constexpr int category_widths[3] = {1600, 1550, 1100};

// The texts of one category button, each in Italian, German and English in that order, like the
// other Wording values here.
struct Category {
    Wording caption, tip;
};

// Entry i belongs to category_places[i] and becomes Option3 with index i, so both arrays must be
// reordered together. The letter after "&" is the access key; within one language the twelve
// letters all differ, which a changed caption has to preserve.
constexpr Category categories[12] = {
    {{"L&unghezza", "&Länge", "&Lenght"},
     {"Converti lunghezze", "Längen umrechnen", "Convert lengths"}},
    {{"&Area", "&Fläche", "&Area"}, {"Converti superfici", "Flächen umrechnen", "Convert areas"}},
    {{"&Volume solidi", "&Raummaße", "&Volume (solid)"},
     {"Converti volumi di solidi", "Volumen fester Körper umrechnen", "Convert volumes of solids"}},
    {{"Capacità li&quidi", "&Hohlmaße", "&Capacity (fluid)"},
     {"Converti capacità per liquidi", "Hohlmaße für Flüssigkeiten umrechnen",
      "Convert liquid capacities"}},
    {{"&Capacità aridi", "H&olmaße (f. Kör.)", "Capacity (&dry)"},
     {"Converti capacità per aridi", "Hohlmaße für trockene Güter umrechnen",
      "Convert dry capacities"}},
    {{"&Peso", "&Gewicht", "&Mass"}, {"Converti pesi", "Gewichte umrechnen", "Convert weights"}},
    {{"Vel&ocità", "Gesch&windigkeit", "&Speed"},
     {"Converti velocità", "Geschwindigkeiten umrechnen", "Convert speeds"}},
    {{"&Temperatura", "&Temperatur", "&Temperature"},
     {"Converti temperature", "Temperaturen umrechnen", "Convert temperatures"}},
    {{"&Lavoro", "&Arbeit", "&Work"},
     {"Converti lavoro ed energia", "Arbeit und Energie umrechnen", "Convert work and energy"}},
    {{"Poten&za", "&Kraft", "&Power"},
     {"Converti unità di potenza", "Leistungen umrechnen", "Convert power"}},
    {{"Pre&ssione", "&Druck", "P&ressure"},
     {"Converti pressioni", "Drücke umrechnen", "Convert pressures"}},
    {{"&Numeri", "&Zhalen", "&Numbers"},
     {"Converti numeri decimali, esadecimali e binari",
      "Dezimal-, Hexadezimal- und Binärzahlen umrechnen",
      "Convert decimal, hexadecimal and binary numbers"}},
};

// A keyboard key that presses the same key is named in brackets.
constexpr Wording register_tips[8] = {
    {"Registro X: dopo Ric richiama, dopo Mem memorizza",
     "Register X: nach Ric zurückholen, nach Mem speichern",
     "Register X: recall after Ric, store after Mem"},
    {"Registro Y: dopo Ric richiama, dopo Mem memorizza",
     "Register Y: nach Ric zurückholen, nach Mem speichern",
     "Register Y: recall after Ric, store after Mem"},
    {"Registro Z: dopo Ric richiama, dopo Mem memorizza",
     "Register Z: nach Ric zurückholen, nach Mem speichern",
     "Register Z: recall after Ric, store after Mem"},
    {"Registro T: dopo Ric richiama, dopo Mem memorizza",
     "Register T: nach Ric zurückholen, nach Mem speichern",
     "Register T: recall after Ric, store after Mem"},
    {"Registro R: dopo Ric richiama, dopo Mem memorizza",
     "Register R: nach Ric zurückholen, nach Mem speichern",
     "Register R: recall after Ric, store after Mem"},
    {"Registro S: dopo Ric richiama, dopo Mem memorizza",
     "Register S: nach Ric zurückholen, nach Mem speichern",
     "Register S: recall after Ric, store after Mem"},
    {"Registro U: dopo Ric richiama, dopo Mem memorizza",
     "Register U: nach Ric zurückholen, nach Mem speichern",
     "Register U: recall after Ric, store after Mem"},
    {"Registro V: dopo Ric richiama, dopo Mem memorizza",
     "Register V: nach Ric zurückholen, nach Mem speichern",
     "Register V: recall after Ric, store after Mem"},
};

// Indexed by the distance from first_letter_key, so entry 0 is A and entry 5 is F, in step with
// hex_letters.
constexpr Wording hex_digit_tips[6] = {
    {"Cifra esadecimale A (a)", "Hexadezimalziffer A (a)", "Hexadecimal digit A (a)"},
    {"Cifra esadecimale B (b)", "Hexadezimalziffer B (b)", "Hexadecimal digit B (b)"},
    {"Cifra esadecimale C (c)", "Hexadezimalziffer C (c)", "Hexadecimal digit C (c)"},
    {"Cifra esadecimale D (d)", "Hexadezimalziffer D (d)", "Hexadecimal digit D (d)"},
    {"Cifra esadecimale E (e)", "Hexadezimalziffer E (e)", "Hexadecimal digit E (e)"},
    {"Cifra esadecimale F (f)", "Hexadezimalziffer F (f)", "Hexadecimal digit F (f)"},
};

// The position in this array is the register number handed to register_key. The order x y z t r s
// u v therefore has to agree with register_tips, with the button letters in control_rows and with
// the StackRegister array that register_key reads; a change in one place alone would recall or
// store the wrong register.
constexpr std::u32string_view register_letters[8] = {U"x", U"y", U"z", U"t",
                                                     U"r", U"s", U"u", U"v"};
// Both cases of a letter stand in one string, so "a" and "A" press the same key.
constexpr std::u32string_view hex_letters[6] = {U"aA", U"bB", U"cC", U"dD", U"eE", U"fF"};
// Kept as strings of one character because a row's key entry takes a set of characters, not a
// single one. Entry i is the digit i.
constexpr std::u32string_view digit_characters[10] = {U"0", U"1", U"2", U"3", U"4",
                                                      U"5", U"6", U"7", U"8", U"9"};

// The register keys recall after Ric and store after Mem; "r" is Ric's own key
// but after Ric it recalls register R.
std::vector<ConversionKey> register_typed_keys(int r) {
    // Register R gets a single entry, so a typed "r" after Mem finds no store entry in this row.
    // Storing into R is done by clicking its button, which runs register_key(4).
    if (register_letters[r] == U"r") return {{register_letters[r], RecallPending}};
    // Two entries with the same letter, told apart by which prefix is pending. With neither
    // pending the letter does not match here, which leaves "x" free for the NoPrefix entry of the
    // x-y key further down.
    return {{register_letters[r], RecallPending}, {register_letters[r], StorePending}};
}

// Builds the common part of a push button. The index stays -1 for a key with a name of its own;
// the keys that share the name Command1 pass theirs, and their click handler receives it as the
// digit.
Control button(std::string name, std::string caption, int left, int top, int width, int height,
               int index = -1) {
    // The strings are taken by value and moved on, so a temporary caption is not copied again.
    // Fields not named here keep the defaults of Control.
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
    // The height of 240 fills the space down to the number field exactly: 2040 + 240 = 2280, the
    // top of num_da, and 4200 + 240 = 4440, the top of Num_a. A label is only read, so the Tab key
    // passes it by.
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

// The digit keys' tips are the main window's; the window adds the letters A-F.
Wording digit_tip(int index) {
    // Searched by the stored index rather than by position, so the main window's list may be in
    // any order.
    for (const Tip& t : digit_key_tips()) {
        if (t.index == index) return t.text;
    }
    // A key without a tip in that list gets an empty wording instead of an error.
    return {};
}

// Works on a copy and hands it back, so it can wrap button() inside a row's initialiser. It is
// used for keys that apply only to some sources: the sign key and the letters A to F.
Control hidden(Control c) {
    c.visible = false;
    return c;
}

// Sets the text colour only; the background keeps its default. It wraps label() in the same way as
// hidden() wraps button().
Control coloured(Control c, Rgb fore) {
    c.fore = fore;
    return c;
}

}  // namespace

// A character is looked for in the rows' order: "S" and "s" reach the sign key
// for temperatures before any register use of "s", "c" a hexadecimal digit
// before the copy key.
std::vector<ControlRow<ConversionWindow, ConversionKey>> ConversionWindow::control_rows() {
    using W = ConversionWindow;
    // Shared by the captions, the unit names and both number fields, so a click on any of them
    // ends in the same call.
    const auto clear_prefixes = [](W& w, int) { w.clear_prefixes(); };
    // Passes on the index of the clicked control, which is why each Command1 key must carry the
    // index that stands for its digit, letter or point.
    const auto digit = [](W& w, int i) { w.digit(i); };
    // Each frame is added before the controls that name it as their container, and the order also
    // decides which row a typed character reaches first. Moving a row can therefore change the
    // keyboard.
    std::vector<Row> out;
    // This frame has neither text nor caption, unlike Frame1 and Frame2. The buttons below are
    // placed relative to it.
    out.push_back(
        {.control =
             {.name = "Tipo", .kind = K::Frame, .left = 0, .top = 0, .width = 4575, .height = 1215},
         .click = [](W& w, int) { w.empty_unit_choices(); }});
    // Button i stands in column i / 4 and row i % 4. For i = 5 that is the second column and
    // second row: place 1800, 360, width 1550, caption "&Peso". Only button 0 starts checked, so
    // the window opens on lengths, and there is one checked button in the group.
    for (int i = 0; i < 12; ++i) {
        out.push_back({.control = {.name = "Option3",
                                   .index = i,
                                   .kind = K::OptionButton,
                                   .container = "Tipo",
                                   .left = category_places[i].left,
                                   .top = category_places[i].top,
                                   .width = category_widths[i / 4],
                                   .height = 255,
                                   .checked = i == 0},
                       .caption = categories[i].caption,
                       .tip = categories[i].tip,
                       .click = [](W& w, int) { w.choose_category(); }});
    }
    // Covers 1200 to 1935 from the top of the window, which leaves the labels at 2040 clear of it.
    out.push_back({.control = {.name = "Frame1",
                               .kind = K::Frame,
                               .text = "Da",
                               .left = 0,
                               .top = 1200,
                               .width = 4575,
                               .height = 735},
                   .caption = {"Da", "Von", "From"}});
    // Its place is relative to Frame1, so in the window it starts at 1200 + 240 = 1440. The
    // conversion finds the box by this name and reads the unit from its text; an empty text means
    // that no unit is chosen.
    out.push_back({.control = {.name = "Mis1",
                               .kind = K::ComboBox,
                               .container = "Frame1",
                               .left = 240,
                               .top = 240,
                               .width = 4095,
                               .height = 315},
                   .tip = {"Unità di partenza", "Ausgangseinheit", "Unit to convert from"},
                   .click = [](W& w, int) { w.choose_source(); }});
    // The caption ends at 120 + 370 = 490, which is 30 past the left edge of the unit name at 460.
    out.push_back({.control = label("Label1", "Da:", 120, 2040, caption_width),
                   .caption = {"Da:", "Von:", "From:"},
                   .click = clear_prefixes});
    // Starts without text. It ends at 460 + 4000 = 4460, so the dec key at 3840 shares its right
    // end.
    out.push_back({.control = coloured(label("Label3", "", 460, 2040, 4000), green),
                   .click = clear_prefixes});
    // The input is a bordered label and not an edit box: digits come in through the keys and their
    // handlers, which write its text. For hexadecimal and binary sources that text is also read
    // back as the number itself, so it is more than a display.
    out.push_back({.control = {.name = "num_da",
                               .kind = K::Label,
                               .left = 480,
                               .top = 2280,
                               .width = 1935,
                               .height = 255,
                               .back = white,
                               .alignment = Alignment::Right,
                               .border = true},
                   // Named for a screen reader.
                   .tip = {"Valore da convertire", "Umzurechnender Wert", "Value to convert"},
                   .click = clear_prefixes});
    // The typed backspace character has no condition attached, so it needs no particular source or
    // prefix.
    out.push_back({.control = button("CancUno", "<---", 40, 2300, 400, 255),
                   .tip = {"Cancella l'ultimo carattere scritto (Backspace)",
                           "Letztes getipptes Zeichen löschen (Rücktaste)",
                           "Delete the last character typed (Backspace)"},
                   .click = [](W& w, int) { w.backspace(); },
                   .keys = {{U"\b"}}});
    // One entry with two characters: "p" and "i" both press this key.
    out.push_back({.control = button("incolla", "incolla", 2640, 2280, 735, 285),
                   .caption = {"incolla", "Paste", "paste"},
                   .tip = {"Incolla un numero dagli appunti (p o i)",
                           "Zahl aus der Zwischenablage einfügen (p oder i)",
                           "Paste a number from the clipboard (p or i)"},
                   .click = [](W& w, int) { w.paste(); },
                   .keys = {{U"pi"}}});
    // Starts hidden, since the default category is length. The typed "s" depends on the
    // Temperature condition in its entry.
    out.push_back(
        {.control = hidden(button("chs", "cas", 3840, 2280, 495, 285)),
         .caption = {"cas", "chs", "chs"},
         .tip = {"Cambia il segno della temperatura (s)", "Vorzeichen der Temperatur wechseln (s)",
                 "Change the sign of the temperature (s)"},
         .click = [](W& w, int) { w.change_sign(); },
         .keys = {{U"Ss", Temperature}}});
    // Only switches the waiting state; the digit that follows gives the number of decimals. It has
    // no typed key.
    out.push_back({.control = button("deci", "dec", 3840, 1980, 495, 255),
                   .tip = {"Decimali mostrati: poi una cifra 0-9",
                           "Angezeigte Dezimalstellen: dann eine Ziffer 0-9",
                           "Decimals shown: then a digit 0-9"},
                   .click = [](W& w, int) { w.toggle_decimals(); }});
    // "r" is bound here under the condition RicKey, because the same letter also names register R
    // in a later row.
    out.push_back({.control = button("ric", "Ric", 120, 2640, 495, 285),
                   .tip = {"Richiama: poi un registro x-v o una cifra di memoria 0-9 (r)",
                           "Zurückholen: dann ein Register x-v oder eine Speicherziffer 0-9 (r)",
                           "Recall: then a register x-v or a memory digit 0-9 (r)"},
                   .click = [](W& w, int) { w.recall_prefix(); },
                   .keys = {{U"r", RicKey}}});
    // Captions in register order; position r must match register_letters[r].
    const char* letters = "xyztrsuv";
    // Places run from 960 to 960 + 360 * 7 = 3480. These buttons have names of their own and no
    // index, so the int given to the handler is of no use and the lambda captures r instead.
    for (int r = 0; r < 8; ++r) {
        out.push_back({.control = button(std::string(register_keys[r]), std::string(1, letters[r]),
                                         960 + 360 * r, 2640, 255, 255),
                       .tip = register_tips[r],
                       .click = [r](W& w, int) { w.register_key(r); },
                       .keys = register_typed_keys(r)});
    }
    // The letter keys lie on the places of the first six registers: A at 960 covers x, F at 960 +
    // 360 * 5 = 2760 covers s. They start hidden for that reason, and the two sets should not be
    // visible together. The range must stay six keys long, the size of hex_letters and
    // hex_digit_tips.
    for (int i = first_letter_key; i <= last_letter_key; ++i) {
        const int n = i - first_letter_key;
        out.push_back(
            {.control = hidden(button("Command1", std::string(1, static_cast<char>('A' + n)),
                                      960 + 360 * n, 2640, 255, 255, i)),
             .tip = hex_digit_tips[n],
             .click = digit,
             .keys = {{hex_letters[n], HexSource}}});
    }
    // Shows a comma but is typed as ".". It stands at 4200, directly above the digit 9 (960 + 360
    // * 9), and belongs to the Command1 group, so the shared digit handler gets point_key.
    Control point = button("Command1", ",", 4200, 2640, 255, 255, point_key);
    // Set on a named control because button() has no parameter for the font.
    point.font.bold = true;
    out.push_back(
        {.control = point, .tip = digit_tip(point_key), .click = digit, .keys = {{U"."}}});
    // Click and typing set the same prefix and differ in the sound only: store_prefix(true) plays
    // the key sound, store_prefix(false) does not.
    out.push_back({.control = button("Sto", "Mem", 120, 3000, 495, 285),
                   .tip = {"Memorizza il risultato: poi un registro x-v o una cifra di memoria "
                           "0-9 (m)",
                           "Ergebnis speichern: dann ein Register x-v oder eine Speicherziffer "
                           "0-9 (m)",
                           "Store the result: then a register x-v or a memory digit 0-9 (m)"},
                   .click = [](W& w, int) { w.store_prefix(true); },
                   .keys = {{U"m", StoVisible}},
                   .typed = [](W& w, int) { w.store_prefix(false); }});
    // The index is the digit itself, so the handler needs no table. Digits 2 to 9 carry
    // NotBinarySource; typed while the source is binary they do not match.
    for (int i = 0; i <= 9; ++i) {
        out.push_back(
            {.control = button("Command1", std::to_string(i), 960 + 360 * i, 3000, 255, 255, i),
             .tip = digit_tip(i),
             .click = digit,
             // Binary numbers take the digits 0 and 1 only.
             .keys = {{digit_characters[i], i <= 1 ? Always : NotBinarySource}}});
    }
    // The target half repeats the layout of the source half: frame, unit box, caption, unit name
    // and number field.
    out.push_back({.control = {.name = "Frame2",
                               .kind = K::Frame,
                               .text = "A",
                               .left = 0,
                               .top = 3360,
                               .width = 4575,
                               .height = 735},
                   .caption = {"A", "In", "To"}});
    // Read by name and text like Mis1; both boxes must have a unit before anything is converted.
    out.push_back({.control = {.name = "Mis2",
                               .kind = K::ComboBox,
                               .container = "Frame2",
                               .left = 240,
                               .top = 240,
                               .width = 4095,
                               .height = 315},
                   .tip = {"Unità di arrivo", "Zieleinheit", "Unit to convert to"},
                   .click = [](W& w, int) { w.choose_target(); }});
    // Uses the same caption width as Label1, so both unit names start at 460.
    out.push_back({.control = label("Label2", "A:", 120, 4200, caption_width),
                   .caption = {"A:", "In:", "To:"},
                   .click = clear_prefixes});
    // Starts empty, with the same left edge, width and colour as Label3.
    out.push_back({.control = coloured(label("Label4", "", 460, 4200, 4000), green),
                   .click = clear_prefixes});
    // Written by the conversion and emptied at its start. When the target is a number base, copy
    // takes this text, and a swap can turn it into the new input.
    out.push_back({.control = {.name = "Num_a",
                               .kind = K::Label,
                               .left = 360,
                               .top = 4440,
                               .width = 1935,
                               .height = 255,
                               .back = light_yellow,
                               .alignment = Alignment::Right,
                               .border = true},
                   .tip = {"Valore convertito", "Umgerechneter Wert", "Converted value"},
                   .click = clear_prefixes});
    // compute() does not move the focus itself, while copy, paste, swap and the prefix keys do.
    // The click therefore sets it first.
    out.push_back({.control = button("calcola", "calcola", 2640, 4440, 975, 285),
                   .caption = {"calcola", "rechnen", "compute"},
                   .tip = {"Converti (Invio)", "Umrechnen (Eingabe)", "Convert (Enter)"},
                   .click = [](W& w, int) {
                       w.set_focus("calcola");
                       w.compute();
                   }});
    // The handler computes again before it copies, so the clipboard gets the result of the present
    // input even if the compute key was not pressed.
    out.push_back({.control = button("copia", "copia", 3720, 4440, 735, 290),
                   .caption = {"copia", "Copy", "copy"},
                   .tip = {"Copia il risultato negli appunti (c)",
                           "Ergebnis in die Zwischenablage kopieren (c)",
                           "Copy the result to the clipboard (c)"},
                   .click = [](W& w, int) { w.copy(); },
                   .keys = {{U"c"}}});
    // The NoPrefix condition keeps "x" for register X while Ric or Mem is waiting.
    out.push_back({.control = button("x_y", "x-y", 360, 4800, 735, 285),
                   .tip = {"Scambia le due unità e converti all'indietro (x)",
                           "Die beiden Einheiten tauschen und zurückrechnen (x)",
                           "Swap the two units and convert back (x)"},
                   .click = [](W& w, int) { w.swap(); },
                   .keys = {{U"x", NoPrefix}}});
    // Delete, named in the tip, is not a typed character of this row; the row only supplies the
    // click.
    out.push_back(
        {.control = button("clx", "Can", 1320, 4800, 615, 285),
         .caption = {"Can", "Clx", "Clx"},
         .tip = {"Cancella numero e risultato (Canc)", "Eingabe und Ergebnis löschen (Entf)",
                 "Clear the input and the result (Delete)"},
         .click = [](W& w, int) { w.clear(true); }});
    // As with Can, the row holds no typed character for the key its tip names.
    out.push_back(
        {.control = button("esci", "exit", 3120, 4800, 975, 290),
         .caption = {"exit", "exit", "exit"},
         .tip = {"Chiudi la finestra (Esc)", "Fenster schließen (Esc)", "Close the window (Esc)"},
         .click = [](W& w, int) { w.close_window(true); }});
    return out;
}

// Builds the rows on the first call and hands out the same table afterwards. Callers get a
// reference, so nothing is rebuilt for each window or key press.
const ControlTable<ConversionWindow, ConversionKey>& ConversionWindow::control_table() {
    static const ControlTable<ConversionWindow, ConversionKey> table(
        {"Misure", "Maßeinheiten", "Measures"}, control_rows());
    return table;
}

// The view points into the static table and stays valid after the call; with a table built per
// call it would dangle.
std::span<const ConversionKeyEntry> conversion_key_map() {
    return ConversionWindow::control_table().keys;
}

}  // namespace vexio::inline conversion
